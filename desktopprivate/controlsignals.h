// Connections to a control: slots for its signals that skip those it sends
// from its own destructor, and their undoing when the control changes.  Leaving its parent there, it gives up focus and visual focus
// and says so, but by then it is no longer of its class: a slot that read it
// as its control would read what is already gone.
#pragma once

#include <QtCore/qlist.h>
#include <QtCore/qobject.h>
#include <QtQuick/private/qquickitem_p.h>

template <typename Receiver>
auto unlessDestroying(QQuickItem *control, Receiver *receiver, void (Receiver::*slot)())
{
    return [control, receiver, slot] {
        if (!QQuickItemPrivate::get(control)->inDestructor)
            (receiver->*slot)();
    };
}

inline void disconnectAll(QList<QMetaObject::Connection> &connections)
{
    for (const auto &connection : std::as_const(connections))
        QObject::disconnect(connection);
    connections.clear();
}
