// qorvid-cli on hostile input: every failure is one line of its own on standard error and exit status 2,
// never a crash, a hang or a library's message.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct Outcome {
    int exitCode = -1;
    bool crashed = false;
    QByteArray out, err;
};

// `outputFile`: where standard output goes instead of being read back.
Outcome runProgram(const QString& program, const QStringList& arguments, const QString& outputFile = {})
{
    // Never the user's own data directory: an empty one of this run's.
    static const QTemporaryDir dataDirectory;
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QORVID_DATA_DIR"), dataDirectory.path());
    cli.setProcessEnvironment(environment);
    if (!outputFile.isEmpty()) cli.setStandardOutputFile(outputFile);
    cli.start(program, arguments);
    Outcome run;
    if (!cli.waitForFinished(120000)) {
        cli.kill();
        cli.waitForFinished();
        ADD_FAILURE() << "qorvid-cli did not finish";
        return run;
    }
    run.crashed = cli.exitStatus() == QProcess::CrashExit;
    run.exitCode = cli.exitCode();
    run.out = cli.readAllStandardOutput();
    run.err = cli.readAllStandardError();
    return run;
}

Outcome runCli(const QStringList& arguments, const QString& outputFile = {})
{
    return runProgram(QStringLiteral(QORVID_CLI), arguments, outputFile);
}

QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& content)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

struct InputCase {
    const char* what;
    QByteArray fileContent; // written to a temporary file, used as --data unless `dataPath` is set
    const char* dataPath;
    QStringList arguments;  // after the command name and --data
    QByteArray message;     // the expected end of the error line
};

TEST(CliInput, HostileInputIsOneLineOfOursAndStatusTwo)
{
    const QTemporaryDir dir;
    const QByteArray deep = "{\"champions\": " + QByteArray(100000, '[') + QByteArray(100000, ']') + "}";
    const InputCase cases[] = {
        {"deep nesting", deep, nullptr, {}, "is nested deeper than 256 levels"},
        {"an endless device", {}, "/dev/zero", {}, "/dev/zero is not a regular file"},
        {"larger than the bound", QByteArray(64 * 1024 * 1024 + 1, ' '), nullptr, {}, "is larger than 64 MiB"},
        {"a directory", {}, "/", {}, "/ is a directory, not a file"},
        {"invalid UTF-8", "{\"setName\": \"\xff\xfe\"}", nullptr, {}, "is not valid JSON (byte 14)"},
        {"truncated", "{\"setName\": ", nullptr, {}, "is not valid JSON (byte 13)"},
        {"missing", {}, "/nonexistent/set.json", {}, "cannot read /nonexistent/set.json"},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.dataPath ? QString::fromUtf8(c.dataPath) : writeFile(dir, "data.json", c.fileContent);
        const Outcome run = runCli(QStringList{"data", "--data", path} + c.arguments);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("qorvid-cli data: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(c.message + "\n")) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
}

// A FIFO as input would block the open (or wait for a writer forever); a full disk as output loses the
// result: both are failures, at once.
TEST(CliInput, SpecialFilesAndALostOutputAreFailures)
{
    const QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QStringList arguments;
        QString outputFile;
        QByteArray error;
    } cases[] = {
        {{"search", "--data", fifo, "ahri"}, {}, "qorvid-cli search: " + fifo.toUtf8() + " is not a regular file\n"},
        {{"import", fifo}, {}, "qorvid-cli import: " + fifo.toUtf8() + " is not a regular file\n"},
        {{"import", writeFile(dir, "game.json", R"({"setData": [], "items": []})"), "--planner", fifo}, {},
         "qorvid-cli import: " + fifo.toUtf8() + " is not a regular file\n"},
        {{"data"}, "/dev/full", "qorvid-cli data: cannot write the output: No space left on device\n"},
        {{"search", "ahri"}, "/dev/full", "qorvid-cli search: cannot write the output: No space left on device\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = runCli(c.arguments, c.outputFile);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.error);
    }
}

TEST(CliInput, AnArgumentThatIsNotUtf8IsRefused)
{
    // Through the shell: a QString argument cannot carry bytes that are not UTF-8.
    const Outcome run = runProgram(QStringLiteral("/bin/sh"),
                               {"-c", R"sh(exec "$0" decode "$(printf '\377\376')")sh", QStringLiteral(QORVID_CLI)});
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "qorvid-cli decode: an argument is not valid UTF-8 text\n");
}

} // namespace
