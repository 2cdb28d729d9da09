#pragma once
// Hands the manager the collaborators that live above core: the unit roster, the play controls
// and the camera relays. Called once at start-up, before any manager is made.
void WireManager();
