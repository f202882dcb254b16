#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gs {

// Process-wide line log: stderr (unless echo is off), the log file when one is open,
// and every live Capture. Each line is written with a single write() so it reaches the
// file even if the process dies on the next instruction. Lines to stderr and the file
// start with a UTC time stamp, "2027-01-04T12:57:22.123Z "; captures get the bare line.
class Log {
public:
  static void Info(std::string_view line);
  // Written as "ERROR: <line>" everywhere, captures included.
  static void Error(std::string_view line);
  // firstLine (the game's name and version) becomes the first line of every log file
  // opened afterwards (and goes to one open now); stderr and captures do not get it, so a
  // run that fails at once still says one line. An empty line forgets it.
  static void Begin(std::string_view firstLine);

  // Keeps the last three runs: log.2.txt is dropped, log.1.txt becomes log.2.txt,
  // log.txt becomes log.1.txt, and a fresh log.txt is opened. Creates dataDir if needed.
  static void OpenFile(const std::filesystem::path& dataDir);
  // The file the user named (--log FILE): truncated, not rotated.
  static void OpenExactFile(const std::filesystem::path& file);
  static void CloseFile();
  static std::filesystem::path FilePath();
  // Raw descriptor of the open log file, or -1. Safe to read from a signal handler.
  static int FileDescriptor();

  static void SetEcho(bool toStderr);

  // Collects every line logged while it is alive. All live captures receive each line.
  class Capture {
  public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view substring) const { return count(substring) > 0; }
    // Number of lines containing substring.
    int count(std::string_view substring) const;
    void clear();

  private:
    friend class Log;
    std::vector<std::string> lines_;
  };

private:
  static void OpenAt(const std::filesystem::path& file);
  static void Write(std::string_view prefix, std::string_view line);
};

}  // namespace gs
