// Loading and unloading the style library: the order in which it registers
// its resource trees, compiled-unit hook, start-up routine and module, the
// order of the undos, and what the hook answers in between.
//
// The test executable exports its own definitions of the Qt functions the
// library calls while it loads, so the dynamic linker binds the library's
// calls to them; each records the event and forwards to Qt.
#include <QtCore/qcbormap.h>
#include <QtCore/qcborvalue.h>
#include <QtCore/qdir.h>
#include <QtCore/qfile.h>
#include <QtCore/qlibrary.h>
#include <QtCore/qplugin.h>
#include <QtCore/qpointer.h>
#include <QtCore/qurl.h>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQml/qqmlprivate.h>
#include <QtQml/private/qv4compileddata_p.h>
#include <QtTest/qtest.h>

#include <dlfcn.h>

#include <atomic>
#include <thread>

namespace {
// Set only around the load and unload calls, so registrations made at other times are forwarded
// without being logged. Being constant-initialised to false, it also keeps a call that arrives
// before events is constructed from touching that list.
bool recording = false;
QStringList events;
// Filled by recordQmlRegister during the load. The tests call the library's lookup through this
// pointer, without an engine, and recordQmlUnregister compares against it. It is valid only while
// the library is mapped.
QQmlPrivate::QmlUnitCacheLookupFunction hook = nullptr;
// Starts at -1 so that a hook that was never registered cannot be mistaken for the expected
// version 0.
int hookStructVersion = -1;

// One marker file per resource tree. A tree is recognised by which of these paths appears or
// vanishes, so a tree that holds none of them goes unlogged.
const char *const probes[] = {":/qt/qml/org/zorvan/desktop/SearchField.qml",
                              ":/qt/qml/org/zorvan/desktop/Button.qml",
                              ":/qt/qml/org/zorvan/desktop/qmldir"};

// Returns the names of the probes that exist now, in probe order and joined by commas, or an empty
// string if none does. Two such snapshots around a registration call show what it changed.
QString visibleFiles()
{
    QStringList seen;
    for (const char *probe : probes)
        if (QFile::exists(QString::fromLatin1(probe)))
            seen << QFileInfo(QString::fromLatin1(probe)).fileName();
    return seen.join(QLatin1Char(','));
}

// Logs the names found on one side only: those new in the after list for '+', those gone from it
// for '-'. With before "SearchField.qml" and after "SearchField.qml,Button.qml", the '+' event is
// "+tree(Button.qml)".
void recordTreeChange(const QString &before, char sign)
{
    const QString after = visibleFiles();
    if (!recording || before == after)
        return;
    // Splitting an empty snapshot gives one empty name. That does no harm on the side being
    // subtracted, as in the first '+' event, where before is empty.
    QStringList a = after.split(','), b = before.split(',');
    QStringList changed;
    for (const QString &f : (sign == '+' ? a : b))
        if (!(sign == '+' ? b : a).contains(f))
            changed << f;
    events << QStringLiteral("%1tree(%2)").arg(QChar::fromLatin1(sign), changed.join(','));
}

// Finds the definition that follows this executable in the dynamic linker's search order, which is
// Qt's own. Calling the Qt function by name would bind to the replacement here and recurse. dlsym
// looks up raw symbol names, hence the mangled strings at the callers.
template <typename F>
F real(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
} // namespace

using ResourceFn = bool (*)(int, const unsigned char *, const unsigned char *, const unsigned char *);

// The asm label exports this function under the mangled name of qRegisterResourceData, while its
// different C++ name avoids a clash with Qt's declaration. The label has to sit on a separate
// declaration because GCC rejects it on a definition. The other replacements follow the same
// pattern.
bool recordRegisterResource(int v, const unsigned char *s, const unsigned char *n, const unsigned char *d)
    __asm__("_Z21qRegisterResourceDataiPKhS0_S0_");
bool recordRegisterResource(int v, const unsigned char *s, const unsigned char *n, const unsigned char *d)
{
    static const auto next = real<ResourceFn>("_Z21qRegisterResourceDataiPKhS0_S0_");
    // The arguments are raw tables that carry no readable tree name, so the tree is identified by
    // comparing the visible files on either side of the forwarded call.
    const QString before = visibleFiles();
    const bool ok = next(v, s, n, d);
    recordTreeChange(before, '+');
    return ok;
}

bool recordUnregisterResource(int v, const unsigned char *s, const unsigned char *n, const unsigned char *d)
    __asm__("_Z23qUnregisterResourceDataiPKhS0_S0_");
bool recordUnregisterResource(int v, const unsigned char *s, const unsigned char *n, const unsigned char *d)
{
    static const auto next = real<ResourceFn>("_Z23qUnregisterResourceDataiPKhS0_S0_");
    // This snapshot has to come before forwarding, while the tree's files can still be seen.
    const QString before = visibleFiles();
    const bool ok = next(v, s, n, d);
    recordTreeChange(before, '-');
    return ok;
}

void recordPreRoutine(QtStartUpFunction f) __asm__("_Z14qAddPreRoutinePFvvE");
void recordPreRoutine(QtStartUpFunction f)
{
    static const auto next = real<void (*)(QtStartUpFunction)>("_Z14qAddPreRoutinePFvvE");
    // Only the fact of the call is logged; the routine itself is handed on to Qt.
    if (recording)
        events << QStringLiteral("preroutine");
    next(f);
}

int recordQmlRegister(QQmlPrivate::RegistrationType type, void *data)
    __asm__("_ZN11QQmlPrivate11qmlregisterENS_16RegistrationTypeEPv");
int recordQmlRegister(QQmlPrivate::RegistrationType type, void *data)
{
    static const auto next = real<int (*)(QQmlPrivate::RegistrationType, void *)>(
        "_ZN11QQmlPrivate11qmlregisterENS_16RegistrationTypeEPv");
    // The meaning of data depends on type, so the cast below holds only for hook registrations.
    // Other kinds pass through unlogged.
    if (recording && type == QQmlPrivate::QmlUnitCacheHookRegistration) {
        auto *registration = static_cast<QQmlPrivate::RegisterQmlUnitCacheHook *>(data);
        hook = registration->lookupCachedQmlUnit;
        hookStructVersion = registration->structVersion;
        events << QStringLiteral("+hook");
    }
    return next(type, data);
}

// The trailing "y" in the symbol encodes unsigned long long, the type behind quintptr on 64-bit
// platforms. The label must match the parameter types exactly, or the library's call would not
// bind here.
void recordQmlUnregister(QQmlPrivate::RegistrationType type, quintptr data)
    __asm__("_ZN11QQmlPrivate13qmlunregisterENS_16RegistrationTypeEy");
void recordQmlUnregister(QQmlPrivate::RegistrationType type, quintptr data)
{
    static const auto next = real<void (*)(QQmlPrivate::RegistrationType, quintptr)>(
        "_ZN11QQmlPrivate13qmlunregisterENS_16RegistrationTypeEy");
    // For a hook, data is the function's address. Comparing it with the one saved at load gives a
    // distinct event if some other hook is being removed, and that makes the order check fail.
    if (recording && type == QQmlPrivate::QmlUnitCacheHookRegistration)
        events << (data == quintptr(hook) ? QStringLiteral("-hook") : QStringLiteral("-other hook"));
    next(type, data);
}

// "C1" names the complete-object constructor. The ABI passes this as the first argument, so a free
// function with an explicit self can stand in for it, and forwarding self lets Qt construct the
// object in the caller's storage.
void recordModuleRegistration(void *self, const char *uri, void (*fn)())
    __asm__("_ZN22QQmlModuleRegistrationC1EPKcPFvvE");
void recordModuleRegistration(void *self, const char *uri, void (*fn)())
{
    static const auto next = real<void (*)(void *, const char *, void (*)())>(
        "_ZN22QQmlModuleRegistrationC1EPKcPFvvE");
    if (recording)
        events << QStringLiteral("+module(%1)").arg(QLatin1StringView(uri));
    next(self, uri, fn);
}

// "D1" is the matching complete-object destructor, replaced in the same way with self as its only
// argument.
void recordModuleUnregistration(void *self) __asm__("_ZN22QQmlModuleRegistrationD1Ev");
void recordModuleUnregistration(void *self)
{
    static const auto next = real<void (*)(void *)>("_ZN22QQmlModuleRegistrationD1Ev");
    if (recording)
        events << QStringLiteral("-module");
    next(self);
}

// Qt Test runs the slots in declaration order, and these depend on it: initTestCase loads the
// library and captures the hook, the middle tests need it mapped, and unloadOrder takes it away.
// If initTestCase fails, the others do not run.
class tst_ModuleInit : public QObject
{
    Q_OBJECT

    QLibrary library;

    static const QQmlPrivate::CachedQmlUnit *lookup(const QString &url)
    {
        return hook(QUrl(url));
    }

private slots:
    void initTestCase()
    {
        library.setFileName(QStringLiteral(ZORVAN_QML_IMPORT_PATH "/org/zorvan/desktop/liborg_zorvan_desktop.so"));
        // The library registers itself from static initialisers that run inside load(), so
        // recording must already be on.
        recording = true;
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        recording = false;
    }

    void loadOrder()
    {
        // The three trees are separate events, and the qmldir tree comes only after the hook and
        // the start-up routine. The comparison is exact, so an extra or repeated event also fails.
        const QStringList expected{
            "+tree(SearchField.qml)", "+tree(Button.qml)", "+hook", "preroutine",
            "+tree(qmldir)", "+module(org.zorvan.desktop)"};
        QCOMPARE(events, expected);
        QCOMPARE(hookStructVersion, 0);
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("document"); // empty: no unit
        const QString button = QStringLiteral("Button.qml");
        QTest::newRow("qrc:/") << "qrc:/qt/qml/org/zorvan/desktop/Button.qml" << button;
        QTest::newRow("qrc:///") << "qrc:///qt/qml/org/zorvan/desktop/Button.qml" << button;
        QTest::newRow("relative") << "qrc:qt/qml/org/zorvan/desktop/Button.qml" << button;
        QTest::newRow("dot segments") << "qrc:/qt/qml/org/zorvan/desktop/./x/../Button.qml" << button;
        QTest::newRow("doubled slashes") << "qrc:/qt/qml//org/zorvan///desktop/Button.qml" << button;
        QTest::newRow("trailing slash") << "qrc:/qt/qml/org/zorvan/desktop/Button.qml/" << button;
        // "%42" is an escaped "B", so the path decodes to Button.qml.
        QTest::newRow("escaped letter") << "qrc:/qt/qml/org/zorvan/desktop/%42utton.qml" << button;
        QTest::newRow("escaped slash") << "qrc:/qt/qml/org/zorvan%2Fdesktop/Button.qml" << button;
        QTest::newRow("query") << "qrc:/qt/qml/org/zorvan/desktop/Button.qml?x=1" << button;
        QTest::newRow("fragment") << "qrc:/qt/qml/org/zorvan/desktop/Button.qml#top" << button;
        // Here the whole resource path follows the host and still matches. In the row "first
        // segment as host", "qt" itself is taken as the host, which leaves /qml/org/... and finds
        // nothing.
        QTest::newRow("host ignored") << "qrc://somehost/qt/qml/org/zorvan/desktop/Button.qml" << button;
        QTest::newRow("search field") << "qrc:/qt/qml/org/zorvan/desktop/SearchField.qml" << "SearchField.qml";
        QTest::newRow("first segment as host") << "qrc://qt/qml/org/zorvan/desktop/Button.qml" << "";
        QTest::newRow("file scheme") << "file:///qt/qml/org/zorvan/desktop/Button.qml" << "";
        // QUrl lower-cases the scheme it parses.
        QTest::newRow("scheme case") << "QRC:/qt/qml/org/zorvan/desktop/Button.qml" << button;
        QTest::newRow("no scheme") << "/qt/qml/org/zorvan/desktop/Button.qml" << "";
        QTest::newRow("colon path") << ":/qt/qml/org/zorvan/desktop/Button.qml" << "";
        QTest::newRow("name case") << "qrc:/qt/qml/org/zorvan/desktop/button.qml" << "";
        // This file exists in the resources but is no QML document, so it has no compiled unit.
        QTest::newRow("qmldir") << "qrc:/qt/qml/org/zorvan/desktop/qmldir" << "";
        QTest::newRow("directory") << "qrc:/qt/qml/org/zorvan/desktop/" << "";
        QTest::newRow("empty path") << "qrc:" << "";
        QTest::newRow("root") << "qrc:/" << "";
        // Resolves to org/zorvan/desktop2/Button.qml, a sibling directory whose name merely starts
        // with the module's.
        QTest::newRow("escaping the tree") << "qrc:/qt/qml/org/zorvan/desktop/../desktop2/Button.qml" << "";
        QTest::newRow("no extension") << "qrc:/qt/qml/org/zorvan/desktop/Button" << "";
    }

    void lookup()
    {
        QFETCH(QString, url);
        QFETCH(QString, document);
        const QQmlPrivate::CachedQmlUnit *record = lookup(url);
        if (document.isEmpty()) {
            QCOMPARE(record, nullptr);
            return;
        }
        QVERIFY(record);
        // Comparing pointers shows that every spelling reaches the same record as the plain URL.
        // For rows that already use the plain URL this proves only that a record exists; its
        // content is checked in everyDocumentHasItsUnit.
        QCOMPARE(record, lookup(QStringLiteral("qrc:/qt/qml/org/zorvan/desktop/") + document));
    }

    // One record per qmldir type line, each the compiled unit of its own
    // document, in the engine's current format with a native function table.
    void everyDocumentHasItsUnit()
    {
        QFile qmldir(QStringLiteral(":/qt/qml/org/zorvan/desktop/qmldir"));
        QVERIFY(qmldir.open(QIODevice::ReadOnly | QIODevice::Text));
        QSet<const void *> records;
        int types = 0;
        for (const QByteArray &line : qmldir.readAll().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            // Keeps lines such as "Button 1.0 Button.qml". The directive "optional plugin
            // org_zorvan_desktop" also has three words, but its second is not "1.0".
            if (words.size() != 3 || words.at(1) != "1.0")
                continue;
            ++types;
            const QString file = QString::fromLatin1(words.at(2));
            const QQmlPrivate::CachedQmlUnit *record = lookup(QStringLiteral("qrc:/qt/qml/org/zorvan/desktop/") + file);
            QVERIFY2(record, qPrintable(file));
            QVERIFY(record->qmlData);
            QVERIFY(record->aotCompiledFunctions);
            QCOMPARE(record->unused2, nullptr);
            // The magic is eight characters with no terminator, so the length must be given.
            QCOMPARE(QByteArray(record->qmlData->magic, 8), QByteArray("qv4cdata"));
            QCOMPARE(quint32(record->qmlData->version), quint32(QV4_DATA_STRUCTURE_VERSION));
            // The unit's root object is the document's template.
            const QV4::CompiledData::Object *root = record->qmlData->qmlUnit()->objectAt(0);
            // For the type Button the root object's base type must read "T.Button", which ties
            // each record to its own document and not just to some valid unit.
            QCOMPARE(record->qmlData->stringAtInternal(root->inheritedTypeNameIndex),
                     QStringLiteral("T.") + QString::fromLatin1(words.at(0)));
            records.insert(record);
        }
        QCOMPARE(types, 51);
        // A set drops duplicates, so two documents sharing one record would bring this below 51.
        QCOMPARE(records.size(), 51);
    }

    // Sixteen threads make 2000 lookups each, 32000 in all, with a spelling that needs normalising
    // every time, and each must return the record found beforehand.
    void concurrentLookups()
    {
        const QQmlPrivate::CachedQmlUnit *expected = lookup(QStringLiteral("qrc:/qt/qml/org/zorvan/desktop/Slider.qml"));
        // Without this check, lookups that all returned null would compare equal and pass.
        QVERIFY(expected);
        std::atomic<int> mismatches{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 16; ++t) {
            threads.emplace_back([&] {
                // Threads wait here until all have been created, so that their lookups overlap
                // instead of running one after another.
                while (!go.load())
                    std::this_thread::yield();
                for (int i = 0; i < 2000; ++i)
                    if (hook(QUrl(QStringLiteral("qrc:///qt/qml/org/zorvan/desktop/./Slider.qml"))) != expected)
                        ++mismatches;
            });
        }
        go = true;
        // The threads hold references to the locals of this function, so they must be joined
        // before it returns and before the count is read.
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(mismatches.load(), 0);
    }

    void qmldirText()
    {
        QFile qmldir(QStringLiteral(":/qt/qml/org/zorvan/desktop/qmldir"));
        QVERIFY(qmldir.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(qmldir.readAll()).split('\n', Qt::SkipEmptyParts);
        const QStringList directives{
            "module org.zorvan.desktop", "linktarget org_zorvan_desktop", "optional plugin org_zorvan_desktop",
            "classname org_zorvan_desktopPlugin", "typeinfo org_zorvan_desktop.qmltypes",
            "depends org.zorvan.halvex.private", "depends org.zorvan.desktop.private",
            "prefer :/qt/qml/org/zorvan/desktop/"};
        QCOMPARE(lines.mid(0, 8), directives);
        QCOMPARE(lines.size(), 8 + 51);
        QStringList types = lines.mid(8);
        // SearchField stands last, outside the alphabetical order. Taking it off leaves 50 lines
        // that must already be sorted.
        QCOMPARE(types.takeLast(), QStringLiteral("SearchField 1.0 SearchField.qml"));
        QStringList sorted = types;
        sorted.sort();
        QCOMPARE(types, sorted);
        for (const QString &line : types) {
            const QStringList words = line.split(' ');
            QCOMPARE(words.size(), 3);
            QCOMPARE(words.at(1), QStringLiteral("1.0"));
            QCOMPARE(words.at(2), words.at(0) + QStringLiteral(".qml"));
            QVERIFY(QFile::exists(QStringLiteral(":/qt/qml/org/zorvan/desktop/") + words.at(2)));
        }
    }

    void pluginInstance()
    {
        using InstanceFn = QObject *(*)();
        auto instance = reinterpret_cast<InstanceFn>(library.resolve("qt_plugin_instance"));
        QVERIFY(instance);
        QPointer<QObject> first = instance();
        QVERIFY(first);
        QCOMPARE(instance(), first.data());
        QCOMPARE(first->metaObject()->className(), "org_zorvan_desktopPlugin");
        QVERIFY(qobject_cast<QQmlEngineExtensionPlugin *>(first.data()));
        // With no parent, nothing in Qt's object tree deletes the instance; the test may delete it
        // itself.
        QCOMPARE(first->parent(), nullptr);
        delete first.data();
        QVERIFY(first.isNull());
        // After the deletion the entry point must build a new instance. The two addresses are not
        // compared, because the allocator may reuse the old one.
        QPointer<QObject> second = instance();
        QVERIFY(second);
        QCOMPARE(instance(), second.data());
        // Left alive on purpose: unloading must not delete it.
        pluginObject = second;
    }

    void metadata()
    {
        using MetaDataFn = QPluginMetaData (*)();
        auto query = reinterpret_cast<MetaDataFn>(library.resolve("qt_plugin_query_metadata_v2"));
        QVERIFY(query);
        const QPluginMetaData block = query();
        // Four header bytes precede the CBOR data, so this also keeps the subtraction below
        // positive.
        QVERIFY(block.size > 4);
        const auto *bytes = static_cast<const unsigned char *>(block.data);
        QCOMPARE(int(bytes[0]), 1);
        QCOMPARE(int(bytes[1]), QT_VERSION_MAJOR);
        QCOMPARE(int(bytes[2]), QT_VERSION_MINOR);
        const QCborMap map = QCborValue::fromCbor(QByteArray(reinterpret_cast<const char *>(bytes) + 4,
                                                              qsizetype(block.size) - 4)).toMap();
        // 2 and 3 are integer keys of the map, not positions; "uri" is a string key.
        QCOMPARE(map.value(2).toString(), QStringLiteral(QQmlEngineExtensionInterface_iid));
        QCOMPARE(map.value(3).toString(), QStringLiteral("org_zorvan_desktopPlugin"));
        QCOMPARE(map.value(QStringLiteral("uri")).toArray().toVariantList(), QVariantList{"org.zorvan.desktop"});
    }

    // Last: unloading undoes the registrations in reverse order and leaves
    // the plugin object alone.
    void unloadOrder()
    {
        // Drops the events of the load, so that the list compared below holds only those of the
        // unload.
        events.clear();
        recording = true;
        QVERIFY(library.unload());
        recording = false;
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer gives the library its own copy of C++ inline
        // variables (std::piecewise_construct), bound uniquely; the dynamic
        // linker then never unmaps the library that first defined one.  That
        // is no fault of the library, and the plain build checks the order:
        // here it must at least be all or nothing, still mapped and undone in
        // no part.
        const QByteArray path = QFile::encodeName(library.fileName());
        // RTLD_NOLOAD yields a handle only if the library is still mapped. It also adds a
        // reference, which the dlclose gives back.
        if (void *resident = dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD)) {
            dlclose(resident);
            QCOMPARE(events, QStringList());
            QVERIFY(QFile::exists(QStringLiteral(":/qt/qml/org/zorvan/desktop/Button.qml")));
            QVERIFY(pluginObject);
            QSKIP("the library stays mapped in a sanitizer build; the unload order is checked in the plain build");
        }
#endif
        // Five undos answer the six events of the load, since the start-up routine has no matching
        // event.
        const QStringList expected{"-module", "-tree(qmldir)", "-hook", "-tree(Button.qml)", "-tree(SearchField.qml)"};
        QCOMPARE(events, expected);
        QVERIFY(!QFile::exists(QStringLiteral(":/qt/qml/org/zorvan/desktop/Button.qml")));
        QVERIFY(pluginObject);
    }

private:
    // Carries the second instance from pluginInstance to unloadOrder. A QPointer turns null when
    // its object is deleted, which is how a deletion during the unload would show.
    QPointer<QObject> pluginObject;
};

// No application object: the library's start-up routine then only waits in
// Qt's list and never runs, so nothing of the library outlives its unloading.
QTEST_APPLESS_MAIN(tst_ModuleInit)
#include "tst_moduleinit.moc"
