// Stands in for the program the shell starts for a document: writes the
// document it was given to the file named by HB_OPENED.
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const char* out = std::getenv("HB_OPENED");
    if (argc < 2 || !out)
        return 2;
    std::FILE* file = std::fopen(out, "wb");
    if (!file)
        return 3;
    std::fputs(argv[1], file);
    return std::fclose(file) == 0 ? 0 : 4;
}
