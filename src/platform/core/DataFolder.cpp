/*
 * Locates the data folder by testing the executable's folder and then its parent's share/orvanta/
 * for the settings file or the template folder, with small stat helpers for those tests.
 */
#include "platform/core/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace orv {

namespace {

std::string WithSlash(std::string_view folder)
{
    std::string out(folder);
    if (out.empty() || out.back() != '/')
        out += '/';
    return out;
}

// `folder` ends with '/'.
bool HoldsData(const std::string& folder)
{
    return IsFile(folder + "Orvanta.ini") || IsFolder(folder + "tOrvanta");
}

// "/usr/bin/" -> "/usr/"; "/" stays "/".
std::string ParentOf(const std::string& folder)
{
    std::string_view trimmed(folder);
    // Trailing slashes are dropped first so the parent, not the folder itself, is found; a name
    // with no slash at all has the parent "../".
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.remove_suffix(1);
    const std::size_t slash = trimmed.rfind('/');
    if (slash == std::string_view::npos)
        return "../";
    return std::string(trimmed.substr(0, slash + 1));
}

} // namespace

std::string ExecutableFolder()
{
    char path[PATH_MAX + 1] = {};
    const ssize_t n = readlink("/proc/self/exe", path, PATH_MAX);
    // readlink adds no terminator, so only the n bytes it reports are used; a failure (n of -1)
    // leaves an empty path and thus "./".
    const std::string_view exe(path, n > 0 ? static_cast<std::size_t>(n) : 0);
    const std::size_t slash = exe.rfind('/');
    if (slash == std::string_view::npos)
        return "./";
    return std::string(exe.substr(0, slash + 1));
}

std::string DataFolderFor(std::string_view exeFolder)
{
    const std::string beside = WithSlash(exeFolder);
    if (HoldsData(beside))
        return beside;
    const std::string installed = ParentOf(beside) + "share/orvanta/";
    if (HoldsData(installed))
        return installed;
    return beside;
}

std::string DataFolder()
{
    return DataFolderFor(ExecutableFolder());
}

bool IsFile(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace orv
