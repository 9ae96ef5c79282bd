// dbpack --source DIR --password PW --out FILE
#include "DataPacker.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString source, password, out;
    const QStringList args = app.arguments();
    // Arguments are read as flag/value pairs: the value of an unknown flag is skipped, and a final
    // flag with no value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--source")
            source = args[i + 1];
        else if (args[i] == u"--password")
            password = args[i + 1];
        else if (args[i] == u"--out")
            out = args[i + 1];
    }
    // Only source and out are required; an empty password is passed through as is.
    if (source.isEmpty() || out.isEmpty()) {
        std::fprintf(stderr, "usage: dbpack --source DIR --password PW --out FILE\n");
        // The exit code is 2 for bad usage, 1 for a packing error and 0 for success.
        return 2;
    }
    try {
        lx::pack::packDatabase(source, password, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dbpack: %s\n", e.what());
        return 1;
    }
    return 0;
}
