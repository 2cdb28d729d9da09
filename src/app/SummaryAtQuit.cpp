/*
 * Passes the engine's quit callback on to the run summary, which it refers to but does not own.
 */
#include "app/SummaryAtQuit.hpp"

#include "app/RunSummary.hpp"

void SummaryAtQuit::OnApplicationQuit() { summary_.Close(); }
