// Rich text as the text layout reads it from the game's own texts: any markup parses, the shown text never holds
// more characters than the source (a byte that is no UTF-8 shows as one replacement character), and a text that is
// not rich shows as it stands.

#include "engine/text/rich_text.h"
#include "fuzz_setup.h"
#include "platform/utf8.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view source = zorvak::fuzzing::textOf(data, size);
    const zorvak::RichText parsed = zorvak::parseRichText(source);
    const std::string shown = zorvak::shownText(source, true);
    const std::size_t characters = zorvak::decodeUtf8(source).size();
    if (zorvak::codePointCount(shown) > characters || parsed.plain().size() > characters)
        std::abort();
    if (zorvak::decodeUtf8(zorvak::shownText(source, false)) != zorvak::decodeUtf8(source))
        std::abort();
    return 0;
}
