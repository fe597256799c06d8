#pragma once
// Where a command's administrator password comes from when the command line
// does not hold it: --password-stdin (and --new-password-stdin) read the
// first line of standard input, ORVANTA_PASSWORD the environment, and
// otherwise a terminal is asked, without echo, once for the whole run.
// Without a terminal the command stops and says how to give a password:
// logging in with an empty one only ever gives "refused". `--password ''`
// stays the way to name a camera that has no password.
#include <string>

#include "CameraArgs.h"

namespace orvcli {

// Longest line taken from standard input or the terminal; a longer line is
// refused, never cut (a cut password would be refused by the camera).
constexpr std::size_t kMaxSecretLine = 1024;

enum class LineResult { Ok, NoLine, TooLong };

// The first line of `fd` without its line end (LF or CR LF), read a byte at
// a time so nothing after it is taken from the stream.
LineResult ReadSecretLine(int fd, std::string& line);

// Asks on the terminal `ttyFd` with echo off (restored afterwards), the
// prompt written to the same terminal. NoLine when it is no terminal or
// gives no line.
LineResult AskOnTerminal(int ttyFd, const std::string& prompt, std::string& secret);

// What ResolvePasswords reads from; the process's own by default, tests
// give their own.
struct SecretSources {
    int StdinFd = 0;
    // -1: the controlling terminal (/dev/tty), asked only when standard
    // input is a terminal too.
    int TtyFd = -1;
};

// Fills args.Password and the new password (--new-password-stdin) from
// their sources. `needPassword` false (a dry run, details) leaves a missing
// password missing. False with the reason on standard error.
bool ResolvePasswords(CameraArgs& args, bool needPassword, const SecretSources& io = {});

} // namespace orvcli
