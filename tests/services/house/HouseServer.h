#pragma once
// The maker's server for the house-advert tests, on loopback: the list of other apps as the test sets it
// (counting its requests), their icons and big pictures (a real PNG, or bytes that are no picture for the
// ids the test calls broken), and no switch list (404), so the app runs on the switches' fallback.

#include <httplib.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "engine/resources/Resources.h"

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
        std::ifstream png(engine::Resources::root() / "Item/20001.png", std::ios::binary);
        picture_.assign(std::istreambuf_iterator<char>(png), std::istreambuf_iterator<char>());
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
            res.set_content(picture_, "image/png");
        }
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    int status_ = 404;
    std::string list_;
    std::string picture_;
    std::set<int> broken_;
};
