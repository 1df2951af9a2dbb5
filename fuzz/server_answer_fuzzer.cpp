// The game server's answers as the game reads them: a broken or hostile server gives a record, a list, an id or
// nothing, and never a crash.

#include "fuzz_setup.h"
#include "game/versus/protocol/answer_reader.h"
#include "game/versus/protocol/server_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zorvak::fuzzing::setUpOnce();
    const std::optional<std::string> text{std::string(zorvak::fuzzing::textOf(data, size))};
    (void)zorvak::readAnswer<zorvak::Ladder>("GetLadderData", text);
    (void)zorvak::readAnswer<std::vector<zorvak::Ladder>>("GetLadderField", text);
    (void)zorvak::readAnswer<zorvak::TowerData>("GetTowerData", text);
    (void)zorvak::readAnswer<std::vector<zorvak::QandA>>("GetQandAList", text);
    (void)zorvak::readIdAnswer("AddLadderData", text);
    return 0;
}
