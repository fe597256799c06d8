/*
 * Finds the template folder and reads a template file's first kTemplateKeptBytes bytes into a
 * zeroed buffer, which is widened and loaded into a TemplateTable. LoadTemplateInto runs the two
 * steps in order, and the table is loaded only when the read succeeds.
 */
#include "template/TemplateFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/AnsiText.h"
#include "platform/core/DataFolder.h"
#include "template/TemplateTable.h"

namespace orv {

std::string TemplateFolderOf(std::string_view programDir)
{
    std::string folder(programDir);
    // The slash is added only when missing, so "a" and "a/" both give "a/tOrvanta/", and an empty
    // programDir gives "/tOrvanta/".
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    folder += "tOrvanta/";
    return folder;
}

std::string TemplateFolder()
{
    return TemplateFolderOf(DataFolder());
}

int ReadTemplateFile(std::string_view folder, std::string_view fileName, char (&text)[kTemplateTextBytes])
{
    // Zeroed first, so a failed read leaves an empty text and a short file is followed by zeros.
    std::memset(text, 0, sizeof text);
    std::string path(folder);
    path += fileName;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 1;
    struct stat st {};
    // A directory can be opened read-only, so it is rejected here.
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        close(fd);
        return 1;
    }
    std::size_t kept = 0;
    char piece[kTemplatePieceBytes];
    while (kept < kTemplateKeptBytes) {
        const ssize_t n = read(fd, piece, sizeof piece);
        if (n < 0 && errno == EINTR)
            continue;
        // A read error ends the loop like end of file, and the function still returns 0 with the
        // bytes kept so far.
        if (n <= 0)
            break;
        std::size_t take = static_cast<std::size_t>(n);
        if (take > kTemplateKeptBytes - kept)
            take = kTemplateKeptBytes - kept; // the rest of the file is ignored
        std::memcpy(text + kept, piece, take);
        kept += take;
    }
    close(fd);
    return 0;
}

void HandTemplateToTable(TemplateTable& table, const char (&text)[kTemplateTextBytes])
{
    table.Load(AnsiToWide(text, kTemplateKeptBytes));
}

bool LoadTemplateInto(TemplateTable& table, std::string_view folder, std::string_view fileName,
    char (&text)[kTemplateTextBytes])
{
    if (ReadTemplateFile(folder, fileName, text) != 0)
        return false;
    HandTemplateToTable(table, text);
    return true;
}

} // namespace orv
