#pragma once
// orvanta-cli's exit codes, one list for every command (the man page lists
// them too). Scripts and the Ansible modules read them: a number never
// changes its meaning.
namespace orvcli {

enum class Exit : int {
    Ok = 0,
    // search: no adapter could be searched; doctor: a warning; template: the
    // file cannot be opened.
    Warned = 1,
    Usage = 2, // the command line cannot be used; nothing was sent
    NotFound = 3,
    TemplateMissing = 4,
    Refused = 5,
    NoReply = 6,
    CameraError = 7,
    Failed = 8,
    // provision: a row failed or its camera did not answer as planned.
    SomeRowsFailed = 9,
    // Two or more cameras answer with the MAC: nothing was sent.
    MacShared = 10,
    // The camera took the change but did not answer again, as set, within
    // --confirm-wait.
    NotConfirmed = 11,
};

constexpr int ExitCode(Exit e)
{
    return static_cast<int>(e);
}

} // namespace orvcli
