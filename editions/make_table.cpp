// Build-time tool: makes a table file from an SQL script (the sample tables of the programs).
// usage: ykew_make_table <table file> <script.sql>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <table file> <script.sql>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[2]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    std::stringstream script;
    script << in.rdbuf();

    sqlite3* db = nullptr;
    // sqlite3_open creates the file when it is absent and can hand back a handle even on failure,
    // so the message is read from that handle and the handle is still closed.
    if (sqlite3_open(argv[1], &db) != SQLITE_OK) {
        std::fprintf(stderr, "cannot create %s: %s\n", argv[1], sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    char* error = nullptr;
    // Wrapping the script in BEGIN and COMMIT runs it as one transaction. On an error the file is
    // removed, so no half-built table is left.
    const std::string sql = "BEGIN;\n" + script.str() + "\nCOMMIT;";
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error ? error : "error");
        sqlite3_free(error);
        sqlite3_close(db);
        std::remove(argv[1]);
        return 1;
    }
    sqlite3_close(db);
    return 0;
}
