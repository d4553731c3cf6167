/*
 * Gives the controls of a window letters to press with Alt, and derives from each letter a
 * shortcut string and two marked labels. An attached object parses its label and joins the manager
 * parented to its window. Changes to a label, type, enabled state or membership only schedule an
 * assignment, and one queued run then hands out positions through setOutputs(). The manager also
 * filters the window's events to follow Alt and passes that state on by the same route.
 */
#include "mnemonicattached.h"

#include <QtCore/qset.h>
#include <QtGui/qevent.h>
#include <QtGui/qkeysequence.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

#include <algorithm>
#include <functional>

namespace {
bool usable(QChar c)
{
    return c.isLetterOrNumber();
}

// Letters are compared in upper case, so the S of "Save" and the s of "Paste" compete for one key.
QChar keyOf(QChar c)
{
    return c.toUpper();
}
} // namespace

// One per window: keeps the letters of the controls in it apart and tracks
// whether Alt is held there.
class MnemonicManager : public QObject
{
    Q_OBJECT
public:
    // The manager is found among the window's direct children, so the window owns it and it ends
    // with the window. Null when there is no window, or when none exists yet and create is false.
    static MnemonicManager *of(QQuickWindow *window, bool create)
    {
        if (!window)
            return nullptr;
        auto *manager = window->findChild<MnemonicManager *>(QString(), Qt::FindDirectChildrenOnly);
        if (!manager && create)
            manager = new MnemonicManager(window);
        return manager;
    }

    void add(MnemonicAttached *attached)
    {
        m_members.append(attached);
        // A control that joins while Alt is held shows its letter at once.
        attached->setOutputs(attached->m_pos, m_active);
        schedule();
    }

    // Entries whose control is already gone are dropped along the way. The new run lets the
    // remaining controls take the freed letter.
    void remove(MnemonicAttached *attached)
    {
        m_members.removeIf([attached](const QPointer<MnemonicAttached> &member) {
            return !member || member == attached;
        });
        schedule();
    }

    // Folds a burst of changes into one run: while m_pending is set, further calls queue nothing.
    void schedule()
    {
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(this, &MnemonicManager::assignIfPending, Qt::QueuedConnection);
    }

    void assignIfPending()
    {
        // assign() may have run directly since the call was queued; the flag is then down and
        // there is nothing left to do.
        if (m_pending)
            assign();
    }

    // Works in four steps: sort the controls, reserve explicit letters, let the rest pick
    // greedily, then shift picks to make room for those left out. Positions are sent out only once
    // all are settled.
    void assign()
    {
        // Cleared before any signal is sent, so that a slot that changes a label during this run
        // can queue another.
        m_pending = false;
        QList<MnemonicAttached *> order;
        for (MnemonicAttached *attached : std::as_const(m_members)) {
            if (attached && attached->m_enabled && !attached->m_parsed.text.trimmed().isEmpty())
                order.append(attached);
        }
        // The lower control type picks first, then the older object. Serials are unique, so the
        // result does not depend on the order in which controls joined the window.
        std::stable_sort(order.begin(), order.end(), [](MnemonicAttached *a, MnemonicAttached *b) {
            if (a->m_controlType != b->m_controlType)
                return a->m_controlType < b->m_controlType;
            return a->m_serial < b->m_serial;
        });

        QHash<MnemonicAttached *, qsizetype> chosen;
        QSet<QChar> used;
        // Explicit mnemonics are honoured as written.
        for (MnemonicAttached *attached : std::as_const(order)) {
            const auto &parsed = attached->m_parsed;
            if (parsed.explicitPos >= 0) {
                // Two controls with the same explicit letter both keep it; the used set only holds
                // the automatic picks off it.
                chosen.insert(attached, parsed.explicitPos);
                used.insert(keyOf(parsed.text.at(parsed.explicitPos)));
            }
        }
        // The others take the first free letter, trying the first letters of
        // words before the rest of the label.
        struct Candidate
        {
            QChar key;
            qsizetype pos;
        };
        QHash<MnemonicAttached *, QList<Candidate>> candidates;
        QList<MnemonicAttached *> open;
        for (MnemonicAttached *attached : std::as_const(order)) {
            const auto &parsed = attached->m_parsed;
            if (parsed.explicitPos >= 0)
                continue;
            const QString &text = parsed.text;
            QList<Candidate> list;
            QSet<QChar> listed;
            // Pass 0 takes word starts, pass 1 the other characters, each letter once. "Save As"
            // gives S at 0, A at 5, V at 2 and E at 3, less any letters used explicitly.
            for (int pass = 0; pass < 2; ++pass) {
                for (qsizetype i = 0; i < text.size(); ++i) {
                    const bool wordStart = i == 0 || !text.at(i - 1).isLetterOrNumber();
                    const QChar key = keyOf(text.at(i));
                    if ((pass == 0) != wordStart || !usable(text.at(i)) || used.contains(key) || listed.contains(key))
                        continue;
                    listed.insert(key);
                    list.append({key, i});
                }
            }
            candidates.insert(attached, list);
            open.append(attached);
        }
        QHash<QChar, MnemonicAttached *> owner;
        QHash<MnemonicAttached *, Candidate> held;
        for (MnemonicAttached *attached : std::as_const(open)) {
            for (const Candidate &c : candidates.value(attached)) {
                if (!owner.contains(c.key)) {
                    owner.insert(c.key, attached);
                    held.insert(attached, c);
                    break;
                }
            }
        }
        // A control left without a letter may still get one when controls
        // before it move to another letter of theirs.
        std::function<bool(MnemonicAttached *, QSet<QChar> &)> augment = [&](MnemonicAttached *attached, QSet<QChar> &seen) {
            for (const Candidate &c : candidates.value(attached)) {
                // Each letter is tried once per search. Without this, two holders could keep
                // asking each other to move and the recursion would not end.
                if (seen.contains(c.key))
                    continue;
                seen.insert(c.key);
                MnemonicAttached *holder = owner.value(c.key);
                // A holder gives up its letter only after finding another. With "Ab" before "A",
                // the first pick gives A to "Ab" and nothing to "A"; here "Ab" moves to B and "A"
                // gets A.
                if (!holder || augment(holder, seen)) {
                    owner.insert(c.key, attached);
                    held.insert(attached, c);
                    return true;
                }
            }
            return false;
        };
        for (MnemonicAttached *attached : std::as_const(open)) {
            if (!held.contains(attached)) {
                QSet<QChar> seen;
                augment(attached, seen);
            }
        }
        for (auto it = held.cbegin(); it != held.cend(); ++it)
            chosen.insert(it.key(), it.value().pos);
        // A change signal may end any of them: hold them weakly.
        const QList<QPointer<MnemonicAttached>> members = m_members;
        for (const auto &attached : members) {
            // Members without a letter, including disabled and blank ones, get -1, which clears a
            // position left from an earlier run.
            if (attached)
                attached->setOutputs(chosen.value(attached, -1), m_active);
        }
    }

    bool active() const { return m_active; }

protected:
    // Only observes: it returns false throughout, so the window still handles the keys itself.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parent())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Alt) {
                // Letters must be current before they are shown, so a waiting assignment is not
                // left to the event loop.
                if (m_pending)
                    assign();
                setActive(true);
            } else if (!(key->modifiers() & Qt::AltModifier)) {
                // A key pressed without the Alt modifier shows that Alt is up, even if its release
                // never arrived here.
                setActive(false);
            }
            break;
        }
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
                setActive(false);
            break;
        // Once the window loses focus, the release of Alt may go elsewhere and leave the letters
        // showing.
        case QEvent::FocusOut:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            setActive(false);
            break;
        default:
            break;
        }
        return false;
    }

private:
    explicit MnemonicManager(QQuickWindow *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

    void setActive(bool active)
    {
        if (active == m_active)
            return;
        m_active = active;
        // Iterates over a copy, because slots run by setOutputs() may add or remove members.
        const QList<QPointer<MnemonicAttached>> members = m_members;
        for (const auto &attached : members) {
            if (attached)
                attached->setOutputs(attached->m_pos, active);
        }
    }

    QList<QPointer<MnemonicAttached>> m_members;
    bool m_pending = false;
    bool m_active = false;
};

// Only an attachee that is an item can reach a window and its manager; on other objects no letter
// is assigned.
MnemonicAttached::MnemonicAttached(QObject *parent)
    : QObject(parent)
{
    static quint64 serial = 0;
    m_serial = ++serial;
    if (auto *item = qobject_cast<QQuickItem *>(parent)) {
        connect(item, &QQuickItem::windowChanged, this, &MnemonicAttached::windowChanged);
        windowChanged(item->window());
    }
}

MnemonicAttached::~MnemonicAttached()
{
    // The manager may have ended first, together with its window; the weak pointer is then null.
    if (m_manager)
        m_manager->remove(this);
}

void MnemonicAttached::windowChanged(QQuickWindow *window)
{
    MnemonicManager *manager = MnemonicManager::of(window, true);
    if (manager == m_manager)
        return;
    // Leaves the old window before joining the new one, so that its letter is free for the
    // controls that stay.
    if (m_manager)
        m_manager->remove(this);
    m_manager = manager;
    if (m_manager)
        m_manager->add(this);
    else
        setOutputs(-1, false);
}

// Does not create a manager: a window without one has no controls waiting for letters.
void MnemonicAttached::assignNow(QQuickWindow *window)
{
    if (MnemonicManager *manager = MnemonicManager::of(window, false))
        manager->assignIfPending();
}

void MnemonicAttached::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // The outputs depend on m_enabled: take them before it changes, so that
    // emptying them on disabling is notified.
    const Outputs before = outputs();
    m_enabled = enabled;
    // A disabled control never keeps a live shortcut, not even until the
    // window reassigns its letters.
    if (!enabled)
        m_pos = -1;
    emit enabledChanged();
    notifyOutputs(before);
    if (m_manager)
        m_manager->schedule();
}

void MnemonicAttached::setControlType(ControlType type)
{
    if (type == m_controlType)
        return;
    m_controlType = type;
    emit controlTypeChanged();
    if (m_manager)
        m_manager->schedule();
}

void MnemonicAttached::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    const Outputs before = outputs();
    m_label = label;
    // The old position refers to the old text, so it is replaced together with the parsed label.
    m_parsed = parse(label);
    // Until the window reassigns, only an explicit mnemonic stands.
    m_pos = (m_enabled && m_manager) ? m_parsed.explicitPos : -1;
    emit labelChanged();
    notifyOutputs(before);
    if (m_manager)
        m_manager->schedule();
}

// The manager's way of delivering results. A disabled control is held at -1 whatever was chosen,
// and a call that changes neither value ends before building any strings.
void MnemonicAttached::setOutputs(qsizetype pos, bool active)
{
    if (!m_enabled)
        pos = -1;
    const bool activeChange = active != m_active;
    if (pos == m_pos && !activeChange)
        return;
    const Outputs before = outputs();
    m_pos = pos;
    m_active = active;
    notifyOutputs(before);
    if (activeChange)
        emit activeChanged();
}

// Compares the finished strings, not the position, so a move that leaves the shortcut the same
// does not signal sequenceChanged. Callers must take the snapshot before changing any field.
void MnemonicAttached::notifyOutputs(const Outputs &before)
{
    if (sequence() != before.sequence)
        emit sequenceChanged();
    if (mnemonicLabel() != before.mnemonicLabel)
        emit mnemonicLabelChanged();
    if (richTextLabel() != before.richTextLabel)
        emit richTextLabelChanged();
}

// "Save && &Quit" becomes "Save & Quit" with explicitPos 7, the index of Q in the cleaned text. An
// ampersand at the end or before a space or punctuation stays as a literal character.
MnemonicAttached::Parsed MnemonicAttached::parse(const QString &label)
{
    Parsed out;
    out.text.reserve(label.size());
    for (qsizetype i = 0; i < label.size(); ++i) {
        const QChar c = label.at(i);
        if (c == u'&' && i + 1 < label.size()) {
            const QChar next = label.at(i + 1);
            if (next == u'&') {
                out.text.append(u'&');
                ++i;
                continue;
            }
            if (usable(next) && out.explicitPos < 0) {
                // The letter is not appended yet, so the current length is the index it will get
                // on the next turn.
                out.explicitPos = out.text.size();
                continue;
            }
            if (usable(next))
                continue; // a second marker: drop it, keep the letter
        }
        out.text.append(c);
    }
    return out;
}

// Uses m_pos alone, without the fallback of markedPos(): a control with no assigned position has
// an empty sequence.
QString MnemonicAttached::sequence() const
{
    if (!m_enabled || m_pos < 0 || m_pos >= m_parsed.text.size())
        return QString();
    const QChar key = keyOf(m_parsed.text.at(m_pos));
    // Qt's key codes for Latin letters and digits equal their upper-case character codes, so
    // position 0 of "File" gives "Alt+F".
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key.unicode()))).toString(QKeySequence::PortableText);
}

// The reverse of parse(): literal ampersands are doubled again and one marker is put before the
// marked letter, so "Save & Quit" at 7 gives "Save && &Quit". An explicit marker stays even while
// no position is assigned.
QString MnemonicAttached::mnemonicLabel() const
{
    const qsizetype pos = markedPos();
    QString out;
    out.reserve(m_parsed.text.size() + 4);
    for (qsizetype i = 0; i < m_parsed.text.size(); ++i) {
        const QChar c = m_parsed.text.at(i);
        if (i == pos)
            out.append(u'&');
        if (c == u'&')
            out.append(u'&');
        out.append(c);
    }
    return out;
}

QString MnemonicAttached::richTextLabel() const
{
    const qsizetype pos = markedPos();
    if (!m_active || pos < 0 || pos >= m_parsed.text.size())
        return m_parsed.text;
    const QString &text = m_parsed.text;
    // The pieces are escaped separately, so that the underline tags are the only markup added
    // around the letter.
    return text.left(pos).toHtmlEscaped() + QStringLiteral("<u>") + QString(text.at(pos)).toHtmlEscaped()
        + QStringLiteral("</u>") + text.mid(pos + 1).toHtmlEscaped();
}

#include "mnemonicattached.moc"
