#include "app/AppLanguage.h"

#include "dialog/Shell.h"
#include "skin/core/UiLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orv {

std::string StartUiLanguage()
{
    const std::string code = ChooseLanguage(ReadLocaleEnvironment(), LanguagesIn(ProgramFolder()));
    SetUiLanguage(code);
    if (code.empty())
        return code;
    // Message boxes name their buttons through the toolkit's translations
    // (Debian's qt6-translations-l10n); without them they stay English.
    auto* toolkit = new QTranslator(QCoreApplication::instance());
    if (toolkit->load(QStringLiteral("qtbase_") + QString::fromStdString(code),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    else
        delete toolkit;
    QLocale::setDefault(QLocale(QString::fromStdString(code)));
    return code;
}

} // namespace orv
