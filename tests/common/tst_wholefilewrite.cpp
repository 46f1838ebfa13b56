// The whole-file replace of the settings files: written through symbolic links to the file they
// name, read-only files left alone, permissions kept, nothing left behind, and folders whose
// names are not UTF-8.
#include "TableFixture.h"
#include "Utf8KeepingBytes.h"
#include "WholeFileWrite.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace ykew;
using ykew::fixture::removeTree;

namespace {

// Files are named here by the file system's bytes, relative to the test's directory.
class Tree {
public:
    // Keeps the test directory's path as file-system bytes with a trailing '/', so each helper
    // joins a name by plain byte concatenation and names holding bytes that are not UTF-8 reach
    // the system calls unchanged.
    explicit Tree(const QTemporaryDir& dir) : root_(QFile::encodeName(dir.path()) + '/') {}

    // Gives the QString that is handed to ReplaceFileWhole, made by DecodeUtf8KeepingBytes. The
    // checks then look at the file through bytes(), so a row passes only if the writer reaches the
    // same byte path the test made.
    QString path(const QByteArray& name) const { return DecodeUtf8KeepingBytes(root_ + name); }
    QByteArray bytes(const QByteArray& name) const { return root_ + name; }

    // Opens with POSIX open so that byte names work. The chmod afterwards sets the exact mode,
    // such as 0640 or 0444, because the mode given to open is masked by the umask. A failed
    // QVERIFY or QCOMPARE here returns from this helper only, but the test is already marked
    // failed.
    void write(const QByteArray& name, const QByteArray& content, mode_t mode = 0644) const {
        makeFolderOf(name);
        const int fd = ::open(bytes(name).constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        QVERIFY2(fd >= 0, std::strerror(errno));
        QCOMPARE(::write(fd, content.constData(), content.size()), ssize_t(content.size()));
        ::close(fd);
        QCOMPARE(::chmod(bytes(name).constData(), mode), 0);
    }
    // The link holds the target text exactly as given. The system resolves relative text from the
    // link's own folder.
    void link(const QByteArray& name, const QByteArray& target) const {
        makeFolderOf(name);
        QCOMPARE(::symlink(target.constData(), bytes(name).constData()), 0);
    }
    // Follows links, like open does, so a name that is a link reads its target. Returns
    // "(missing)" when the file can't be opened, so a failed comparison prints a readable value
    // instead of stopping here.
    QByteArray read(const QByteArray& name) const {
        QFile file;
        const int fd = ::open(bytes(name).constData(), O_RDONLY);
        if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return "(missing)";
        return file.readAll();
    }
    // readlink does not add a terminating zero, so only the returned length is used. Yields "(no
    // link)" for a missing name or one that is not a link.
    QByteArray linkText(const QByteArray& name) const {
        char text[4096];
        const ssize_t length = ::readlink(bytes(name).constData(), text, sizeof text);
        return length < 0 ? QByteArray("(no link)") : QByteArray(text, length);
    }
    // stat follows links, so for a link this is the target's mode. The mask keeps only the
    // permission bits, dropping the file-type bits, and 0 means stat failed.
    mode_t mode(const QByteArray& name) const {
        struct stat info {};
        return ::stat(bytes(name).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    }
    // Makes the folder and those above it; one that exists already is fine.
    void makeFolder(const QByteArray& folder) const {
        // Builds each level in turn: for "a/b/c" it tries "a", then "a/b", then "a/b/c". The mkdir
        // result is ignored, so a level that already exists is passed over and any other failure
        // shows up in later checks.
        QByteArray partial;
        for (const QByteArray& part : folder.split('/')) {
            partial += (partial.isEmpty() ? QByteArray() : QByteArray("/")) + part;
            ::mkdir(bytes(partial).constData(), 0755);
        }
    }
    // Lists every name except "." and "..". A folder that can't be opened gives an empty list.
    QByteArrayList entries(const QByteArray& folder) const {
        QByteArrayList names;
        if (DIR* dir = ::opendir(bytes(folder).constData())) {
            while (const dirent* entry = ::readdir(dir))
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    names.append(entry->d_name);
            ::closedir(dir);
        }
        // Sorted so that comparisons do not depend on the order in which readdir returns names.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    // Makes the folder part of a name before the file or link is created: "conf/settings.txt"
    // makes "conf". A name with no '/' needs nothing.
    void makeFolderOf(const QByteArray& name) const {
        if (name.contains('/'))
            makeFolder(name.left(name.lastIndexOf('/')));
    }

    QByteArray root_;
};

// Turns the optional failure into one comparable string: no failure gives "(written)", ReadOnly
// gives "read-only", and NoDirectory gives "no directory " followed by the directory. System
// breaks out of the switch, so its text is the reason carried in the failure.
QString failureText(const std::optional<FileWriteFailure>& failure) {
    if (!failure)
        return QStringLiteral("(written)");
    switch (failure->cause) {
    case FileWriteFailure::Cause::ReadOnly:
        return QStringLiteral("read-only");
    case FileWriteFailure::Cause::NoDirectory:
        return QStringLiteral("no directory ") + failure->directory;
    case FileWriteFailure::Cause::System:
        break;
    }
    return failure->reason;
}

using Links = QList<std::pair<QByteArray, QByteArray>>; // link's name and the text it holds

} // namespace

// Lets Links serve as a QTest data column; addColumn and QFETCH accept only types known to the
// meta-type system.
Q_DECLARE_METATYPE(Links)

class TestWholeFileWrite : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and before each data row, so each row gets a fresh, empty
    // directory. Replacing the pointer destroys the directory of the previous row.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    // Runs after every row; the tree is removed through the fixture's removeTree.
    void cleanup() { removeTree(dir_->path()); }
    void writesThroughLinks_data();
    void writesThroughLinks();
    void readOnlyFileIsLeftAlone_data();
    void readOnlyFileIsLeftAlone();
    void linksThatGoRoundAreRefused();
    void missingFoldersAreMade();
    void folderThatCannotBeMade();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestWholeFileWrite::writesThroughLinks_data() {
    QTest::addColumn<QByteArray>("written"); // the name the writer is given
    QTest::addColumn<Links>("links");        // links to make first
    QTest::addColumn<QByteArray>("target");  // the file that must hold the new content
    QTest::addColumn<bool>("targetExists");
    const QByteArray shared = "shared/settings.txt";
    QTest::newRow("plain file") << QByteArray("conf/settings.txt") << Links{}
                                << QByteArray("conf/settings.txt") << true;
    QTest::newRow("new file") << QByteArray("conf/settings.txt") << Links{}
                              << QByteArray("conf/settings.txt") << false;
    // The link text "(absolute)" is replaced at run time by the target's full byte path (see the
    // loop that makes the links), because that path depends on the temporary directory.
    QTest::newRow("link, absolute") << QByteArray("conf/settings.txt")
                                    << Links{{"conf/settings.txt", "(absolute)"}} << shared << true;
    // Counted from the link's folder, not from the working directory.
    QTest::newRow("link, relative")
        << QByteArray("conf/settings.txt") << Links{{"conf/settings.txt", "../" + shared}} << shared
        << true;
    // Two hops, each relative to its own folder: conf/settings.txt reads "mid.txt", which is
    // conf/mid.txt, and that reads "../shared/settings.txt".
    QTest::newRow("link to a link")
        << QByteArray("conf/settings.txt")
        << Links{{"conf/settings.txt", "mid.txt"}, {"conf/mid.txt", "../" + shared}} << shared
        << true;
    QTest::newRow("dangling link")
        << QByteArray("conf/settings.txt") << Links{{"conf/settings.txt", "../" + shared}} << shared
        << false;
    // A 0xE9 or 0xEF byte followed by '/' is not valid UTF-8, so both the link's folder and the
    // target's folder can only be named by their bytes.
    QTest::newRow("folders not UTF-8")
        << QByteArray("caf\xe9/settings.txt")
        << Links{{"caf\xe9/settings.txt", "../na\xefve/settings.txt"}}
        << QByteArray("na\xefve/settings.txt") << true;
}

void TestWholeFileWrite::writesThroughLinks() {
    QFETCH(QByteArray, written);
    QFETCH(Links, links);
    QFETCH(QByteArray, target);
    QFETCH(bool, targetExists);
    const Tree tree(*dir_);
    // An existing target gets mode 0640 rather than the default, so keeping its permissions is
    // really tested. A new target only gets its folder.
    if (targetExists)
        tree.write(target, "old\n", 0640);
    else
        tree.makeFolder(target.left(target.lastIndexOf('/')));
    // Links are made after the target, so each absolute link can name a file that already exists.
    for (auto& [name, text] : links)
        tree.link(name, text == "(absolute)" ? tree.bytes(target) : text);
    const QString previous = QDir::currentPath();
    // Moves the working directory elsewhere, so a relative link resolved from the working
    // directory instead of from the link's folder would miss the target.
    QDir::setCurrent(QDir::tempPath());

    const std::optional<FileWriteFailure> failure =
        ReplaceFileWhole(tree.path(written), "new \xe9\n");
    // Restored before any check, because a failing QCOMPARE returns at once and would otherwise
    // leave the directory changed for later tests.
    QDir::setCurrent(previous);

    QCOMPARE(failureText(failure), QStringLiteral("(written)"));
    QCOMPARE(tree.read(target), QByteArray("new \xe9\n"));
    // A new file is expected with 0644; an existing one keeps its 0640.
    QCOMPARE(tree.mode(target), mode_t(targetExists ? 0640 : 0644));
    // Each link must still hold its own text, so the link was written through and not replaced by
    // a regular file.
    for (auto& [name, text] : links)
        QCOMPARE(tree.linkText(name), text == "(absolute)" ? tree.bytes(target) : text);
    // No temporary file left beside it.
    const QByteArray folder = target.left(target.lastIndexOf('/'));
    // The target's folder must hold only the target. For "shared/settings.txt" the folder is
    // "shared", and the expected list is {"settings.txt"}.
    QCOMPARE(tree.entries(folder), QByteArrayList{target.mid(folder.size() + 1)});
}

void TestWholeFileWrite::readOnlyFileIsLeftAlone_data() {
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("the file") << false;
    QTest::newRow("through a link") << true;
}

void TestWholeFileWrite::readOnlyFileIsLeftAlone() {
    QFETCH(bool, throughLink);
    const Tree tree(*dir_);
    // Mode 0444 is set through chmod, so the file is read-only whatever the umask is.
    tree.write("shared/settings.txt", "old\n", 0444);
    if (throughLink)
        tree.link("conf/settings.txt", "../shared/settings.txt");
    const QByteArray written = throughLink ? "conf/settings.txt" : "shared/settings.txt";

    // Expects the ReadOnly cause and not a System failure with a reason text.
    QCOMPARE(failureText(ReplaceFileWhole(tree.path(written), "new\n")),
             QStringLiteral("read-only"));
    QCOMPARE(tree.read("shared/settings.txt"), QByteArray("old\n"));
    QCOMPARE(tree.mode("shared/settings.txt"), mode_t(0444));
    // Content, mode and a folder holding only the file together show that nothing was written,
    // changed or left beside it.
    QCOMPARE(tree.entries("shared"), QByteArrayList{"settings.txt"});
    if (throughLink)
        QCOMPARE(tree.linkText("conf/settings.txt"), QByteArray("../shared/settings.txt"));
}

void TestWholeFileWrite::linksThatGoRoundAreRefused() {
    const Tree tree(*dir_);
    tree.link("conf/a.txt", "b.txt");
    tree.link("conf/b.txt", "a.txt");
    // The two links name each other, so resolving them can never end. The expected text is the
    // platform's strerror message for ELOOP, carried as the System reason.
    QCOMPARE(failureText(ReplaceFileWhole(tree.path("conf/a.txt"), "new\n")),
             QString::fromLocal8Bit(std::strerror(ELOOP)));
    // Neither link was replaced, and no file was added beside them.
    QCOMPARE(tree.entries("conf"), (QByteArrayList{"a.txt", "b.txt"}));
}

void TestWholeFileWrite::missingFoldersAreMade() {
    const Tree tree(*dir_);
    // None of the folders exists beforehand. Both levels must be made, the first with a name that
    // is not UTF-8.
    QCOMPARE(failureText(ReplaceFileWhole(tree.path("caf\xe9/ykew/settings.txt"), "new\n")),
             QStringLiteral("(written)"));
    QCOMPARE(tree.read("caf\xe9/ykew/settings.txt"), QByteArray("new\n"));
}

void TestWholeFileWrite::folderThatCannotBeMade() {
    const Tree tree(*dir_);
    // "config" is a regular file, so no folder can be made beneath it.
    tree.write("config", "a file, not a folder");
    // The reported directory is the file's own folder, config/ykew, not the file "config" that is
    // in the way.
    QCOMPARE(failureText(ReplaceFileWhole(tree.path("config/ykew/settings.txt"), "new\n")),
             QStringLiteral("no directory ") + tree.path("config/ykew"));
    QCOMPARE(tree.read("config"), QByteArray("a file, not a folder"));
}

// Gives the test a main with a QCoreApplication. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWholeFileWrite)
#include "tst_wholefilewrite.moc"
