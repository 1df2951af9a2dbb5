#pragma once

// Which text moderation service screens new names. With "moderation.address" set, the client speaks to that service
// (https, certificates checked) with the configured credentials; with it empty, the game runs the local stand-in on
// a loopback port and the same client speaks to that.

namespace zorvak {

class Settings;

void startTextModeration(const Settings& settings);
void stopTextModeration();

} // namespace zorvak
