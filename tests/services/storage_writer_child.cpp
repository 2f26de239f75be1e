// The crash test's child: writes ever new values into the local storage in DIR until it is killed.
// It prints "writing" once its first value is on disk.
#include "services/file_key_value_storage.h"
#include "tests/services/whole_value.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: storage_writer_child DIR\n";
        return 2;
    }
    qorvid::services::FileKeyValueStorage storage(QString::fromLocal8Bit(argv[1]));
    storage.set("value", wholeValue(0));
    storage.flush();
    std::cout << "writing" << std::endl;
    for (long long n = 1;; ++n) storage.set("value", wholeValue(n));
}
