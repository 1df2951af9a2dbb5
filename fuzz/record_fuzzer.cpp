// The saved player record and ladder history as the game reads them back: any text either reads or is refused,
// and what reads writes a text that reads again to the same record.

#include "fuzz_setup.h"
#include "game/core/records/ladder_history.h"
#include "game/core/records/player_data.h"
#include "platform/json_record.h"

#include <cstdlib>

namespace {

template <class Record>
void roundTrip(std::string_view text)
{
    Record record;
    if (!zorvak::readRecord(text, record).ok())
        return;
    const std::string written = zorvak::writeRecord(record);
    Record again;
    if (!zorvak::readRecord(written, again).ok() || zorvak::writeRecord(again) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zorvak::fuzzing::setUpOnce();
    const std::string_view text = zorvak::fuzzing::textOf(data, size);
    roundTrip<zorvak::PlayerData>(text);
    roundTrip<zorvak::LadderHis>(text);
    return 0;
}
