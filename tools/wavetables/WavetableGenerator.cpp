/*
 * Each curve is sampled, encoded as a complete WAV file in memory and written out before the next
 * one starts. The first failure ends the run, leaving the tables already written on disk. Exit
 * code 2 means the root argument is missing, 1 a failed write or an exception.
 */
#include "tools/wavetables/ShapeCurves.h"

#include <fstream>
#include <iostream>

// Writes the sidechain effect's seven shape tables (one second of 44.1 kHz each) into its resources.
// Usage: marrowgate_wavetable_generator <repository root>
int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: marrowgate_wavetable_generator <repository root>\n";
        return 2;
    }

    try
    {
        for (const auto& curve : wavetables::shapeCurves())
        {
            const auto bytes = wavetables::wavFile (wavetables::sampleCurve (curve, 44100));
            const auto path = std::string (argv[1]) + "/plugins/ThumpwellSidechainEffect/resources/Shape " + curve.name + ".wav";
            std::ofstream out (path, std::ios::binary);
            out.write (reinterpret_cast<const char*> (bytes.data()), (std::streamsize) bytes.size());
            // std::ofstream creates no folders: a missing one leaves the stream failed, which
            // shows here.
            if (! out)
            {
                std::cerr << "could not write " << path << "\n";
                return 1;
            }
            std::cout << path << " (" << bytes.size() << " bytes)\n";
        }
    }
    catch (const std::exception& e)
    {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
