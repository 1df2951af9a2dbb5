// Rich text as the text layout reads it from the game's own texts: any markup parses, and the shown text never
// holds more than the source.

#include "engine/text/rich_text.h"
#include "fuzz_setup.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view source = zorvak::fuzzing::textOf(data, size);
    (void)zorvak::parseRichText(source);
    const std::string shown = zorvak::shownText(source, true);
    if (shown.size() > source.size() || zorvak::shownText(source, false) != source)
        std::abort();
    return 0;
}
