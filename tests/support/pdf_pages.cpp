/*
 * Runs pdftoppm and pdftotext through the shell and turns what they give into a Raster or a string
 * for the tests. Both readers go through ToolOutput, which gathers standard output and the exit
 * code; the raster itself comes back through a file beside the PDF. A failure is recorded with
 * gtest and the caller still gets a value, so a test runs on after it.
 */
#include "support/pdf_pages.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

namespace zar::test {

std::string ToolOutput(const std::string& command, int* exitCode) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    // A tool ended by a signal has no exit code and gives -1, so a caller's test against 0 still
    // fails.
    if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

namespace {

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

// A corner pixel lies in two bands but is counted once, and a border of 0 counts nothing.
long InkWithinEdges(const Raster& page, long border) {
    long inked = 0;
    for (long y = 0; y < page.height; ++y)
        for (long x = 0; x < page.width; ++x)
            if ((x < border || y < border || x >= page.width - border || y >= page.height - border) && page.At(x, y) < 250)
                ++inked;
    return inked;
}

Raster Rasterise(const std::filesystem::path& pdf, int dpi) {
    Raster raster;
    const std::filesystem::path out = pdf.parent_path() / (pdf.stem().string() + "-raster");
    // Not 0 from the start: when the pipe cannot be opened, ToolOutput returns without setting it.
    int code = -1;
    ToolOutput("pdftoppm -r " + std::to_string(dpi) + " -gray -singlefile " + Quoted(pdf) + " " + Quoted(out), &code);
    std::ifstream in(out.string() + ".pgm", std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> raster.width >> raster.height >> maxValue;
    // Takes the single whitespace byte that ends the PGM header; left in the stream, it would
    // become the first pixel and shift the rest by one.
    in.get();
    if (code != 0 || magic != "P5" || maxValue != 255 || raster.width <= 0 || raster.height <= 0) {
        ADD_FAILURE() << "pdftoppm gave no page for " << pdf << " (exit " << code << ")";
        return {};
    }
    raster.grey.resize(static_cast<std::size_t>(raster.width) * raster.height);
    in.read(reinterpret_cast<char*>(raster.grey.data()), static_cast<std::streamsize>(raster.grey.size()));
    EXPECT_TRUE(in) << "a short page from pdftoppm";
    return raster;
}

std::string PdfText(const std::filesystem::path& pdf) {
    int code = -1;
    std::string text = ToolOutput("pdftotext -layout " + Quoted(pdf) + " -", &code);
    EXPECT_EQ(code, 0) << "pdftotext " << pdf;
    return text;
}

}  // namespace zar::test
