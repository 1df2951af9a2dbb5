#pragma once

namespace zorvak {

class UiPainter;

/// Draws every shown canvas through the painter, bottom canvas first and each in its drawing order, with the
/// opacity of the canvas groups and the clipping of the viewports above each widget.
void drawUi(UiPainter& painter);

} // namespace zorvak
