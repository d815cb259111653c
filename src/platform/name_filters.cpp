#include "name_filters.h"

#include <QFileDialog>
#include <QStringList>

#include <algorithm>

namespace {

// The patterns of a filter entry as Qt's dialog takes them, blank-separated. "*.*" means every file
// there, with or without a dot in its name, which is Qt's "*".
QString QtPatterns(const QString& patterns) {
    QStringList result = patterns.split(';', Qt::SkipEmptyParts);
    for (QString& pattern : result) {
        if (pattern.trimmed() == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
    }
    return result.join(' ');
}

} // namespace

namespace platform_detail {

void SetNameFilters(QFileDialog& box, const std::string& filter, int index) {
    QStringList filters;
    const QStringList parts = QString::fromStdString(filter).split('|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QtPatterns(parts[i + 1]));
    if (filters.isEmpty())
        return;
    box.setNameFilters(filters);
    box.selectNameFilter(filters[std::clamp(index, 1, static_cast<int>(filters.size())) - 1]);
}

} // namespace platform_detail
