#include "languagelist.h"

QStringList catalogueCandidates(QStringList languages)
{
    // The length is read again on every step: inserted base languages are
    // visited too.
    for (qsizetype i = 0; i < languages.size(); ++i) {
        languages[i].replace(u'-', u'_');
        const qsizetype separator = languages.at(i).indexOf(u'_');
        if (separator <= 0)
            continue;
        const QString base = languages.at(i).left(separator);

        // Later entries are compared as they stand, still with "-" where the
        // walk has not reached them yet.
        qsizetype position = i + 1;
        bool follows = false;
        for (qsizetype j = i + 1; j < languages.size(); ++j) {
            const QString &later = languages.at(j);
            if (later == base) {
                follows = true;
                break;
            }
            if (later.startsWith(base))
                position = j + 1;
        }
        if (!follows)
            languages.insert(position, base);
    }
    languages.removeDuplicates();
    return languages;
}

bool isSafeLanguageTag(QStringView tag)
{
    if (tag.isEmpty())
        return false;
    for (const QChar c : tag) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
                || (u >= u'0' && u <= u'9') || u == u'_';
        if (!ok)
            return false;
    }
    return true;
}
