#include "server_program.h"

#include <stdexcept>
#include <string>
#include <unistd.h>

namespace zorvak {

pid_t startServerProgram(const char* program, const std::filesystem::path& database, std::uint16_t& port)
{
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error("no pipe");
    const std::string databaseText = database.string();
    const char* const arguments[] = {program, "--listen", "127.0.0.1:0", "--db", databaseText.c_str(), nullptr};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(channel[1], STDOUT_FILENO);
        ::close(channel[0]);
        ::close(channel[1]);
        ::execv(arguments[0], const_cast<char* const*>(arguments));
        ::_exit(127);
    }
    ::close(channel[1]);
    // The server's first line names where it listens, "...:PORT".
    std::string line;
    char byte = 0;
    while (::read(channel[0], &byte, 1) == 1 && byte != '\n')
        line += byte;
    ::close(channel[0]);
    const auto colon = line.rfind(':');
    if (colon == std::string::npos)
        throw std::runtime_error("the server did not start: \"" + line + "\"");
    port = static_cast<std::uint16_t>(std::stoi(line.substr(colon + 1)));
    return child;
}

} // namespace zorvak
