#pragma once

#include <memory>
#include <string>

namespace carom {

// The persistent key-value store: integers, floats and strings under exact, case-sensitive keys.
// Each value keeps its kind, so reading a key as another kind gives the caller's default.
// Reading never creates a key. Every write is its own transaction and has reached the file
// (safe from a crash of the game) when the call returns. Main thread only.
class Store {
public:
    // Opens (or creates, with its folder) the store file at `path`, or the regular file a link
    // there leads to. A file that is not a valid store is moved aside with its -wal and -shm files
    // and a fresh store starts. When no file can be used (read-only, not a regular file, no write
    // lands), it is left as it is and the values are kept in memory for the run. Each of those
    // cases writes one log line. Never returns null.
    static std::unique_ptr<Store> open(const std::string& path);
    // A store that lives only as long as the object (tests, and the fallback of open()).
    static std::unique_ptr<Store> openInMemory();

    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int getInt(const std::string& key, int def) const;
    void setInt(const std::string& key, int value);
    float getFloat(const std::string& key, float def) const;
    void setFloat(const std::string& key, float value);
    std::string getString(const std::string& key, const std::string& def) const;
    void setString(const std::string& key, const std::string& value);
    // A stored boolean is the integer 1 or 0: reads the integer (default 1 or 0 from `def`)
    // and is true only when it is exactly 1.
    bool getBool(const std::string& key, bool def) const;
    void setBool(const std::string& key, bool value);
    bool hasKey(const std::string& key) const;

    // False for an in-memory store, including the fallback of open().
    bool persistent() const;
    // The file's path, or "(memory)".
    const std::string& path() const;
    // A full integrity check of the file (slow on a big file; tools and tests).
    bool checkIntegrity() const;

private:
    struct Impl;
    explicit Store(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace carom
