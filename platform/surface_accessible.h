#pragma once

// The accessibility of a PaintBox: a picture, or, where the surface lists its items, a list whose
// children are the items, named and described as the surface says, placed where they are drawn.

namespace pse::platform {

// Makes Qt's accessibility use these for every PaintBox. Idempotent.
void InstallSurfaceAccessibility();

} // namespace pse::platform
