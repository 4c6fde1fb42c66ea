// SPDX-License-Identifier: MIT
// Runs a program with DISPLAY naming an X display that takes every connection and never answers: a
// socket on the loopback address that listens and reads nothing. silent_display PROGRAM [ARGUMENT...]
// ends with the program's status, or 125 when it cannot set the display up.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    constexpr int Failed = 125;
    if (argc < 2) {
        std::fputs("usage: silent_display PROGRAM [ARGUMENT...]\n", stderr);
        return Failed;
    }
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // X display n listens on port 6000 + n; take the first that is free.
    int display = -1;
    for (int n = 4242; n < 4342 && display < 0; ++n) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(6000 + n));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            display = n;
        }
    }
    if (listener < 0 || display < 0 || ::listen(listener, 8) != 0) {
        std::perror("silent_display: no port to listen on");
        return Failed;
    }
    const std::string name = "127.0.0.1:" + std::to_string(display);
    if (::setenv("DISPLAY", name.c_str(), 1) != 0) {
        return Failed;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::execv(argv[1], argv + 1);
        std::perror("silent_display: cannot start the program");
        std::_Exit(Failed);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return Failed;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
