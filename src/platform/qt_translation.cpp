/*
 * Loads Qt's own Russian texts from its translations folder and installs them for the whole
 * application; when loading fails, the translator is deleted and nothing changes.
 */
#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform_detail {

void UseRussianForQtTexts(QObject* owner) {
    auto* translator = new QTranslator(owner);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace platform_detail
