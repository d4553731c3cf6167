/*
 * Turns a StandardKey number into display text through Qt's key bindings for the current platform,
 * keeping only the first.
 */
#include "standardkeys.h"

#include <QtGui/qkeysequence.h>

StandardKeys::StandardKeys(QObject *parent)
    : QObject(parent)
{
}

QString StandardKeys::nativeText(int standardKey) const
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(QKeySequence::StandardKey(standardKey));
    return bindings.isEmpty() ? QString() : bindings.first().toString(QKeySequence::NativeText);
}
