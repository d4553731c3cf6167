// Keyboard mnemonics: one letter per control within a window.
#pragma once

#include <QtCore/qobject.h>
#include <QtCore/qpointer.h>
#include <QtQml/qqml.h>

class QQuickWindow;
class MnemonicManager;

class MnemonicAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(ControlType controlType READ controlType WRITE setControlType NOTIFY controlTypeChanged FINAL)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged FINAL)
    Q_PROPERTY(QString sequence READ sequence NOTIFY sequenceChanged FINAL)
    Q_PROPERTY(QString mnemonicLabel READ mnemonicLabel NOTIFY mnemonicLabelChanged FINAL)
    Q_PROPERTY(QString richTextLabel READ richTextLabel NOTIFY richTextLabelChanged FINAL)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged FINAL)
    QML_NAMED_ELEMENT(MnemonicData)
    QML_UNCREATABLE("MnemonicData is only available as an attached property.")
    QML_ATTACHED(MnemonicAttached)

public:
    // Listed in the order in which controls get first pick of a letter.
    enum ControlType { DialogButton, MenuItem, ActionElement, SecondaryControl };
    Q_ENUM(ControlType)

    explicit MnemonicAttached(QObject *parent = nullptr);
    ~MnemonicAttached() override;
    static MnemonicAttached *qmlAttachedProperties(QObject *object) { return new MnemonicAttached(object); }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    ControlType controlType() const { return m_controlType; }
    void setControlType(ControlType type);
    QString label() const { return m_label; }
    void setLabel(const QString &label);

    QString sequence() const;
    QString mnemonicLabel() const;
    QString richTextLabel() const;
    bool active() const { return m_active; }

    // The label as shown: mnemonic markers taken out, "&&" as "&"; and the
    // position in it of an explicit "&" mnemonic, or -1.
    struct Parsed
    {
        QString text;
        qsizetype explicitPos = -1;
    };
    static Parsed parse(const QString &label);

    // Runs any pending letter assignment of the window at once.
    static void assignNow(QQuickWindow *window);

signals:
    void enabledChanged();
    void controlTypeChanged();
    void labelChanged();
    void sequenceChanged();
    void mnemonicLabelChanged();
    void richTextLabelChanged();
    void activeChanged();

private:
    friend class MnemonicManager;
    qsizetype markedPos() const { return m_pos >= 0 ? m_pos : (m_parsed.explicitPos); }
    void setOutputs(qsizetype pos, bool active);
    struct Outputs
    {
        QString sequence;
        QString mnemonicLabel;
        QString richTextLabel;
    };
    Outputs outputs() const { return {sequence(), mnemonicLabel(), richTextLabel()}; }
    // Emits the change signal of each output that differs from before.
    void notifyOutputs(const Outputs &before);
    void windowChanged(QQuickWindow *window);

    QPointer<MnemonicManager> m_manager;
    QString m_label;
    Parsed m_parsed;
    qsizetype m_pos = -1; // assigned position in m_parsed.text (explicit or chosen)
    quint64 m_serial = 0;
    ControlType m_controlType = SecondaryControl;
    bool m_enabled = true;
    bool m_active = false;
};
