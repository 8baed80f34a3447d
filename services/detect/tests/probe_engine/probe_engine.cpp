// A stand-in face-part engine for the tests. It asks for an 8 x 6 picture in the format PROBE_FORMAT and writes what
// it was given to PROBE_NAME.log in the folder $PROBE_LOG_FOLDER:
//   init <path>, exit with or without a handle, picture <hex bytes>, flags <judgement words as they arrived>.
// As a candidate engine it fills every record with used 1 and score i; as a judgement engine it accepts the records
// whose score has its bit (1 for "bitmap", 2 for any other) and leaves the others as they came. The file
// fail-PROBE_NAME in that folder makes its initialisation fail.

#include <sensorix/engine.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

constexpr int kWidth = 8;
constexpr int kHeight = 6;

struct Probe
{
};

std::string Folder()
{
    const char* folder = std::getenv("PROBE_LOG_FOLDER");
    return folder ? folder : ".";
}

void Log(const std::string& line)
{
    if (FILE* file = std::fopen((Folder() + "/" PROBE_NAME ".log").c_str(), "a")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

size_t PictureBytes()
{
    const size_t rgbRows = static_cast<size_t>((kWidth * 24 + 31) / 32 * 4) * kHeight;
    switch (PROBE_FORMAT) {
    case FACEPARTS_FORMAT_IMAGE:
        return rgbRows;
    case FACEPARTS_FORMAT_GREY:
        return kWidth * kHeight;
    case FACEPARTS_FORMAT_PGM:
        return std::string("P5\n8 6\n255\n").size() + kWidth * kHeight;
    default:
        return sizeof(BITMAPINFOHEADER) + rgbRows;
    }
}

void LogPicture(const void* picture)
{
    std::string line = "picture ";
    const auto* bytes = static_cast<const uint8_t*>(picture);
    for (size_t i = 0; i < PictureBytes(); ++i) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        line += hex;
    }
    Log(line);
}

int32_t Capability(FACEPARTS_REQUEST* request)
{
    request->capability = PROBE_JUDGE ? 0x200 : 0x10;
    request->width = kWidth;
    request->height = kHeight;
    request->format = PROBE_FORMAT;
    return 0;
}

void* Init(const char* path, int32_t* result)
{
    struct stat facts;
    if (::stat((Folder() + "/fail-" PROBE_NAME).c_str(), &facts) == 0) {
        Log("init failed");
        *result = E_FAIL;
        return nullptr;
    }
    Log(std::string("init ") + (path ? path : "(null)"));
    *result = 0;
    return new Probe;
}

[[maybe_unused]] int32_t Exit(void* engine)
{
    Log(engine ? "exit" : "exit null");
    delete static_cast<Probe*>(engine);
    return 0;
}

} // namespace

#if PROBE_JUDGE

int32_t GetFacePartsJudgementCapability(FACEPARTS_REQUEST* request)
{
    return Capability(request);
}

void* InitFacePartsJudgement(const char* path, int32_t* result)
{
    return Init(path, result);
}

int32_t JudgeFaceParts(void*, const void* picture, int32_t count, DETECTtag* records)
{
    LogPicture(picture);
    const int32_t bit = std::string(PROBE_NAME) == "bitmap" ? 1 : 2;
    std::string flags = "flags";
    for (int32_t i = 0; i < count; ++i) {
        flags += ' ' + std::to_string(records[i].judgement);
        if (records[i].score & bit)
            records[i].judgement = 1;
    }
    Log(flags);
    return 0;
}

#ifndef PROBE_WITHOUT_EXIT
int32_t ExitJudgement(void* engine)
{
    return Exit(engine);
}
#endif

#else

int32_t GetFacePartsCandidateCapability(FACEPARTS_REQUEST* request)
{
    return Capability(request);
}

void* InitFacePartsCandidate(const char* path, int32_t* result)
{
    return Init(path, result);
}

int32_t DetectFacePartsCandidate(void*, const void* picture, int32_t, int32_t count, DETECTtag* records)
{
    LogPicture(picture);
    for (int32_t i = 0; i < count; ++i) {
        records[i] = DETECTtag{};
        records[i].used = 1;
        records[i].score = i;
        records[i].judgement = 77;
    }
    return 0;
}

int32_t ExitFacePartsCandidate(void* engine)
{
    return Exit(engine);
}

#endif
