// Build-time helper: writes a C++ source that defines qorvid::embedded::<symbol> as the bytes of a file.
// The definition is a constant, so it holds its bytes before any code runs, even code that runs while
// other files' globals are built.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: embed_file INPUT OUTPUT SYMBOL\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "embed_file: cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::ofstream out(argv[2], std::ios::binary);
    out << "#include <string_view>\nnamespace qorvid::embedded {\nnamespace {\nconstexpr char bytes[] = {\n";
    static const char* digits = "0123456789abcdef";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out << "'\\x" << digits[b >> 4] << digits[b & 15] << (i % 24 == 23 ? "',\n" : "',");
    }
    out << "0};\n}\nextern const std::string_view " << argv[3] << ";\nconstexpr std::string_view " << argv[3]
        << "{bytes, " << bytes.size() << "};\n}\n";
    if (!out) {
        std::cerr << "embed_file: cannot write " << argv[2] << '\n';
        return 1;
    }
}
