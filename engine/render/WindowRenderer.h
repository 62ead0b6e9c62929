#pragma once
// WindowRenderer: what a window is drawn with. Accelerated goes through the system's OpenGL with
// vsync; Software is SDL's software renderer drawing straight into the window's surface (shared
// memory with the X server), paced by the frame cap. Where the machine has no GPU, OpenGL is
// Mesa's software driver: loading it (libGL, the driver, LLVM, its shader cache and a thread per
// core) costs more start-up time and memory than the whole game, so there Software is chosen.

#include <optional>
#include <string_view>

namespace Engine {

enum class WindowRenderer { Accelerated, Software };

// "accelerated" or "software"; anything else gives nothing.
std::optional<WindowRenderer> ParseWindowRenderer(std::string_view name);

// The renderer to use: `forced` if given (the command line), else the environment variable
// ZEMLO_RENDERER when it names one ("auto" or empty leaves the choice open), else Accelerated
// exactly when `machineHasGpu`. `environment` is the variable's value (null when unset); any
// other value raises ArgumentError naming the accepted ones.
WindowRenderer ChooseWindowRenderer(std::optional<WindowRenderer> forced, const char* environment, bool machineHasGpu);

// ChooseWindowRenderer with this process's ZEMLO_RENDERER and MachineHasGpu().
WindowRenderer ChooseWindowRenderer(std::optional<WindowRenderer> forced);

// Whether a GPU can draw for this process: a DRM render node (/dev/dri/renderD*) exists and Mesa
// is not told to draw in software (LIBGL_ALWAYS_SOFTWARE). Looks at the file system only: it
// loads no graphics library.
bool MachineHasGpu();

} // namespace Engine
