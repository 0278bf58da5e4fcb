#include "Module.h"

namespace hb {

Module theModule;

} // namespace hb
