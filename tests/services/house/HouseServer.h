#pragma once
// The maker's server for the house-advert tests, on loopback: the list of other apps as the test sets it
// (counting its requests), their icons and big pictures (opaque, as the server's JPEG files are: a white
// disc on a colour of the app's own; or bytes that are no picture for the ids the test calls broken), and no
// switch list (404), so the app runs on the switches' fallback.

#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>

class HouseServer {
public:
    HouseServer() {
        // One request a connection, so stopping never waits for an idle keep-alive. The wait for that request
        // is generous: on a loaded machine the client can take over a second to send it after connecting.
        server_.set_keep_alive_max_count(1);
        server_.set_keep_alive_timeout(10);
        server_.Get(R"(/table/Android/(\w+)/InterpolateNew.txt)",
                    [this](const httplib::Request&, httplib::Response& res) {
                        ++listRequests;
                        std::lock_guard lock(mutex_);
                        res.status = status_;
                        res.set_content(list_, "text/plain");
                    });
        server_.Get(R"(/InterpolateIcon/(\d+).jpg)", [this](const httplib::Request& req, httplib::Response& res) {
            Picture(std::stoi(req.matches[1].str()), res);
        });
        server_.Get(R"(/InterpolateAdBigPic/b(\d+).jpg)", [this](const httplib::Request& req, httplib::Response& res) {
            Picture(std::stoi(req.matches[1].str()), res);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HouseServer() {
        server_.stop();
        thread_.join();
    }

    void SetList(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        list_ = std::move(body);
    }
    void BreakPicture(int id) {
        std::lock_guard lock(mutex_);
        broken_.insert(id);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    std::atomic<int> listRequests{0};

private:
    void Picture(int id, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        if (broken_.contains(id)) {
            res.set_content("not a picture", "image/jpeg");
        } else {
            res.set_content(OpaquePicture(id), "image/bmp");
        }
    }

    // A 96 x 96 24-bit BMP (rows bottom-up, each a multiple of 4 bytes as 96 * 3 is).
    static std::string OpaquePicture(int id) {
        constexpr int kSide = 96;
        constexpr std::uint32_t kPixels = kSide * kSide * 3;
        static constexpr std::uint8_t kColours[][3] = {{0xE5, 0x48, 0x4D}, {0x3B, 0x8E, 0xDE}, {0x4C, 0xB0, 0x50},
                                                       {0xF2, 0xA9, 0x00}};
        const std::uint8_t* colour = kColours[id % 4];
        std::string bmp;
        auto put = [&bmp](std::uint32_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) bmp.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        bmp += "BM";
        put(54 + kPixels, 4);
        put(0, 4);
        put(54, 4);
        put(40, 4);
        put(kSide, 4);
        put(kSide, 4);
        put(1, 2);
        put(24, 2);
        put(0, 4);
        put(kPixels, 4);
        put(2835, 4);
        put(2835, 4);
        put(0, 4);
        put(0, 4);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const int dx = x - kSide / 2, dy = y - kSide / 2;
                const bool disc = dx * dx + dy * dy < 30 * 30;
                for (int c = 2; c >= 0; --c) bmp.push_back(static_cast<char>(disc ? 0xFF : colour[c]));
            }
        }
        return bmp;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    int status_ = 404;
    std::string list_;
    std::set<int> broken_;
};
