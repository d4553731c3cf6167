// Turning the user-interface languages into the catalogue tags to try.
#pragma once

#include <QtCore/qstringlist.h>
#include <QtCore/qstringview.h>

// Rewrites each language ("de-DE") as a catalogue tag (de_DE) and adds the
// base language of every tag that has one (de for de_DE, zh for zh_Hant_TW)
// behind the last later entry starting with it, unless the base language
// itself follows already. Entries inserted this way are expanded in turn.
// Repeated entries are then dropped, the first occurrence staying.
QStringList catalogueCandidates(QStringList languages);

// Whether a tag may become part of a catalogue's path: it is not empty and
// holds only ASCII letters, digits and "_".
bool isSafeLanguageTag(QStringView tag);
