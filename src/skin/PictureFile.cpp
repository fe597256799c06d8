#include "skin/PictureFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

namespace orv {

namespace {
// No skin picture comes near this; a bigger file is refused before reading.
constexpr qint64 kMaxPictureBytes = 64LL << 20;

double g_scaleOverride = 0.0;

QImage ReadPicture(const std::string& path)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    if (size <= 0 || size > kMaxPictureBytes)
        return {};
    const QByteArray bytes = file.readAll();
    file.close();
    QImage image;
    if (!image.loadFromData(bytes))
        return {};
    return image;
}
} // namespace

void OverrideDisplayScale(double scale)
{
    g_scaleOverride = scale;
}

bool ScaledDisplay()
{
    if (g_scaleOverride > 0.0)
        return g_scaleOverride > 1.0;
    return qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0;
}

std::string HiDpiPicturePath(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1)
        return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

QPixmap LoadPictureFile(const std::string& path)
{
    // The plain picture decides whether there is a picture at all and what
    // room it takes; the companion only replaces its pixels.
    const QImage plain = ReadPicture(path);
    if (plain.isNull())
        return {};
    if (ScaledDisplay()) {
        QImage sharp = ReadPicture(HiDpiPicturePath(path));
        if (!sharp.isNull() && sharp.size() == plain.size() * 2) {
            sharp.setDevicePixelRatio(2.0);
            return QPixmap::fromImage(sharp);
        }
    }
    return QPixmap::fromImage(plain);
}

} // namespace orv
