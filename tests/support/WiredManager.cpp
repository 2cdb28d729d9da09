// Every test's manager gets the same collaborators as the program's.
#include "app/ManagerWiring.hpp"

namespace {

const bool wired = (WireManager(), true);

}  // namespace
