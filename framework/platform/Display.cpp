#include "framework/platform/Display.h"

namespace Korvo {

Display& Display::Main() {
    static Display display;
    return display;
}

} // namespace Korvo
