#pragma once

// The chest row of the camp home and its two panels, built into the hub scene.

namespace zorvak {

class ChapterChests;
class GameObject;
class SceneBuilder;
class TabCampManage;

/// The row goes on the camp home's canvas under the stage choice; the tip and result panels go on `dialogs`, above
/// the tab bar. The test button shows with the `developer` setting.
ChapterChests& addChapterChests(SceneBuilder& scene, GameObject& home, GameObject& dialogs, TabCampManage& camp);

} // namespace zorvak
