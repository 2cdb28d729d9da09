#include "BenchGame.hpp"

#include "app/GameTypes.hpp"
#include "app/ManagerWiring.hpp"

BenchGame::BenchGame() {
    RegisterGameTypes(registry);
    WireManager();
    library = std::make_unique<rt::ContentLibrary>(registry);
    library->UseForSceneLoads();
}
