#include "facecascades/cascades.h"

#include <opencv2/objdetect.hpp>

#include <filesystem>

namespace facecascades {

std::string CascadeFolder(const char* path)
{
    return path && *path ? std::string(path) : std::string(FACECASCADES_INSTALLED_FOLDER);
}

bool LoadCascade(cv::CascadeClassifier& cascade, const std::string& folder, const char* name)
{
    const std::filesystem::path file = std::filesystem::path(folder) / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    try {
        return cascade.load(file.string()) && !cascade.empty();
    } catch (const cv::Exception&) {
        return false;
    }
}

} // namespace facecascades
