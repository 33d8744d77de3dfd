#pragma once
// Bytes for a printer, sent as they are: to the print queue (`lp -o raw`, run with an argument list, never through
// a shell), straight to a printer device, or into a file.
#include <string>
#include <string_view>

namespace darvo::print {

struct RawDestination {
    enum class Kind { Queue, Device, File };
    Kind kind = Kind::Queue;
    std::string target;  // the queue's name (empty: the system's default queue), or the device's or file's path

    // "lp" (default queue), "lp:NAME", "device:PATH", "file:PATH"; anything else names a file.
    static RawDestination parse(std::string_view text);
};

// Sends the bytes; copies > 1 sends them that many times (the queue is asked for copies). Throws darvo::Error
// when the queue program cannot run or refuses the job, or the device or file cannot be written.
void sendRaw(std::string_view bytes, const RawDestination& destination, int copies = 1);
// The same for a file that is already written; the file itself is left where it is.
void sendRawFile(const std::string& path, const RawDestination& destination, int copies = 1);

// The workstation's printer for text files sent as they are (duplicatas, cheque copies). The host configures it;
// until then it is the system's default queue.
void setRawPrinter(RawDestination destination);
const RawDestination& rawPrinter();
// Sends a finished text file, unchanged, to that printer. Throws darvo::Error as sendRawFile.
void printRawFile(const std::string& path);

}  // namespace darvo::print
