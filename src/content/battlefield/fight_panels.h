#pragma once

// The looks of the fight widgets that fight scenes place on their canvases: the statistics panel of one side and
// the end-talk rows of one side, and the preview of an opponent's line-up. Both start shown and hide themselves when
// made, as their controllers expect.

#include "content/builder/widget.h"

#include <string>

namespace zorvak {

Widget fightTotalPanel(std::string name = "Panel_FightTotal");
Widget fightEndTalkPanel(std::string name = "Panel_FightEndTalk");
Widget startInfoPanel(std::string name = "Panel_StartInfo");

} // namespace zorvak
