/*
 * Ties the full-screen switch and the size list to the game screen. onStart fills the list and
 * adds the listeners; from then on each change goes through one of the two handlers, which apply
 * it and remember the size. ReLoad brings only the switch up to date, not the list.
 */
#include "game/core/widgets/video_manage.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"

#include <string>
#include <vector>

namespace zorvak {

void VideoManage::onStart()
{
    if (fullScreenToggle)
        fullScreenToggle->onValueChanged.add([this](bool isOn) { OnFullScreenToggleValueChanged(isOn); });
    if (resolutionDropdown) {
        std::vector<std::string> options;
        options.reserve(std::size(kResolutions));
        for (const Resolution& resolution : kResolutions)
            options.emplace_back(resolution.text);
        resolutionDropdown->setOptions(std::move(options));
        // Set without notice and before the listener is added, so that filling the list does not
        // resize the window.
        resolutionDropdown->setValueWithoutNotify(0);
        resolutionDropdown->onValueChanged.add([this](int index) { OnResolutionChanged(index); });
    }
    ReLoad();
}

void VideoManage::ReLoad()
{
    if (fullScreenToggle)
        fullScreenToggle->setIsOn(gameScreen().fullScreen());
}

void VideoManage::OnFullScreenToggleValueChanged(bool isOn)
{
    GameScreen& screen = gameScreen();
    screen.setFullScreen(isOn);
    // The screen is asked again instead of trusting isOn: if it is not full now, the remembered
    // size stays as it was.
    if (!screen.fullScreen())
        return;
    const std::vector<ScreenSize> sizes = screen.fullScreenSizes();
    if (!sizes.empty())
        screen.setResolution(sizes.back(), true);
    // Read back from the screen, so the fields hold the size it reports, even when the list of
    // sizes was empty.
    currentResolutionWidth = screen.size().width;
    currentResolutionHeight = screen.size().height;
}

void VideoManage::OnResolutionChanged(int index)
{
    const std::vector<std::string> none;
    const std::vector<std::string>& options = resolutionDropdown ? resolutionDropdown->options() : none;
    // A missing list or an index out of range gives an empty text, which matches no resolution and
    // so keeps the last size.
    const std::string text = index >= 0 && index < static_cast<int>(options.size()) ? options[index] : std::string();
    P("text: " + text);
    for (const Resolution& resolution : kResolutions) {
        // Options are matched by their exact text, so the strings in the list must be those of
        // kResolutions. Index 1 reads "1280×720" and sets 1280 by 720.
        if (resolution.text == text) {
            currentResolutionWidth = resolution.size.width;
            currentResolutionHeight = resolution.size.height;
        }
    }
    // Before any size was applied an unknown option has nothing to keep.
    if (currentResolutionWidth == 0)
        return;
    gameScreen().setResolution({currentResolutionWidth, currentResolutionHeight}, false);
}

} // namespace zorvak
