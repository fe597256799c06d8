/*
 * Obtains the administrator password and the new password for a camera command. ResolvePasswords
 * first refuses options that conflict, then reads standard input through ReadSecretLine. Only when
 * a password is still needed and missing does it ask on a terminal through AskOnTerminal with echo
 * off. Each failure is reported on standard error by Say, prefixed with the command name, and the
 * caller stops.
 */
#include "Credentials.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace orvcli {

namespace {

void Say(const CameraArgs& args, const std::string& text)
{
    std::fprintf(stderr, "orvanta-cli %s: %s\n", args.Command.c_str(), text.c_str());
}

const char* kHow = "give --password-stdin (the first line of standard input), ORVANTA_PASSWORD, or --password PWD "
                   "(visible to other users in the process list); --password '' for a camera without a password";

// One line from standard input for `option`; false with the reason said.
bool FromStdin(const CameraArgs& args, int fd, const char* option, std::string& out)
{
    switch (ReadSecretLine(fd, out)) {
    case LineResult::Ok: return true;
    case LineResult::NoLine: Say(args, std::string(option) + ": standard input holds no line"); return false;
    case LineResult::TooLong:
        Say(args, std::string(option) + ": the line is longer than " + std::to_string(kMaxSecretLine) + " bytes");
        return false;
    }
    return false;
}

} // namespace

LineResult ReadSecretLine(int fd, std::string& line)
{
    line.clear();
    bool any = false;
    for (;;) {
        char c = 0;
        // Each read takes one byte. EINTR retries, and end of file or a read error ends the line.
        const ssize_t n = read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        any = true;
        if (c == '\n')
            break;
        // At most kMaxSecretLine+1 bytes are kept, so 1024 bytes plus a CR still fit once the CR
        // is popped. The extra byte is what marks a longer line TooLong below, for example 1025
        // bytes without a CR.
        if (line.size() >= kMaxSecretLine + 1)
            continue; // drain the rest of an over-long line
        line += c;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > kMaxSecretLine) {
        line.clear();
        return LineResult::TooLong;
    }
    // any tells a bare LF (Ok, with an empty password) apart from end of input with nothing read
    // (NoLine).
    return any ? LineResult::Ok : LineResult::NoLine;
}

LineResult AskOnTerminal(int ttyFd, const std::string& prompt, std::string& secret)
{
    termios saved{};
    if (ttyFd < 0 || tcgetattr(ttyFd, &saved) != 0)
        return LineResult::NoLine;
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    quiet.c_lflag |= ECHONL; // the user still sees the line end
    (void)!write(ttyFd, prompt.data(), prompt.size());
    // TCSAFLUSH also discards input typed ahead before the prompt.
    if (tcsetattr(ttyFd, TCSAFLUSH, &quiet) != 0)
        return LineResult::NoLine;
    const LineResult r = ReadSecretLine(ttyFd, secret);
    // The saved settings are put back whatever the read returned, so echo never stays off.
    tcsetattr(ttyFd, TCSAFLUSH, &saved);
    return r;
}

bool ResolvePasswords(CameraArgs& args, bool needPassword, const SecretSources& io)
{
    // Standard input gives its first line to the password, the next to the
    // new password, when both are asked for.
    if (args.PasswordStdin && args.PasswordOption) {
        Say(args, "give --password or --password-stdin, not both");
        return false;
    }
    if (args.NewPasswordStdin && args.Values.count("--new-password")) {
        Say(args, "give --new-password or --new-password-stdin, not both");
        return false;
    }
    if (args.PasswordStdin) {
        if (!FromStdin(args, io.StdinFd, "--password-stdin", args.Password))
            return false;
        args.PasswordGiven = true;
    }
    if (args.NewPasswordStdin) {
        std::string secret;
        if (!FromStdin(args, io.StdinFd, "--new-password-stdin", secret))
            return false;
        args.Values["--new-password"] = secret;
    }
    if (args.PasswordGiven || !needPassword)
        return true;

    int tty = io.TtyFd;
    // own means this function opens the tty and must close it; a tty handed in through io stays
    // open for its caller.
    const bool own = tty < 0;
    // /dev/tty is opened only when standard input is itself a terminal, so piped or redirected
    // input never leads to a prompt.
    if (own && isatty(io.StdinFd))
        tty = open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (tty < 0 || !isatty(tty)) {
        if (own && tty >= 0)
            close(tty);
        Say(args, std::string("no password given and no terminal to ask for one: ") + kHow);
        return false;
    }
    const LineResult r = AskOnTerminal(tty, "Password for " + args.User + ": ", args.Password);
    if (own)
        close(tty);
    if (r != LineResult::Ok) {
        Say(args, r == LineResult::TooLong ? "the password is longer than " + std::to_string(kMaxSecretLine) + " bytes"
                                           : std::string("no password was typed: ") + kHow);
        return false;
    }
    args.PasswordGiven = true;
    return true;
}

} // namespace orvcli
