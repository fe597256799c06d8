// The collection's playbook over SSH: three sites of N simulated cameras
// each (every camera asking for a 2 s wait after its settings) in one play,
// against one site of N alone through the same play, and orvanta-cli run
// straight on a site host for what the play adds. Sites run in parallel, so
// three should take little longer than one (goal: at most 1.3 times).
// Reports wall times, the ratio, and the controller's own CPU time per host
// (ansible-playbook and its ssh clients; the site hosts' work is not in it).
//
//   ansible_sites_bench [CAMERAS_PER_SITE=50]     (as root)
#include <sys/resource.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/SitesLab.h"

using orvtest::SitesLab;

namespace {

double ChildCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

std::string Mac(int site, int n)
{
    char mac[18];
    std::snprintf(mac, sizeof mac, "02:5e:%02x:00:00:%02x", site, n & 0xFF);
    return mac;
}

std::string PlannedIp(int n)
{
    return "198.18.1." + std::to_string(150 + n);
}

std::string StatePrefix(const std::string& dir, int site)
{
    return dir + "/site" + std::to_string(site);
}

// The site's cameras in its host_vars, and the same plan as a CSV file for
// the CLI run straight.
void WritePlans(const std::string& dir, int site, int cameras)
{
    std::ofstream yml(dir + "/host_vars/site" + std::to_string(site) + ".yml");
    std::ofstream csv(dir + "/site" + std::to_string(site) + ".csv");
    yml << "orvanta_plan:\n";
    csv << "mac,name,ip,mask,gateway\r\n";
    for (int n = 1; n <= cameras; ++n) {
        const std::string name = "Site " + std::to_string(site) + " cam " + std::to_string(n);
        yml << "  - {mac: \"" << Mac(site, n - 1) << "\", name: " << name << ", ip: " << PlannedIp(n)
            << ", mask: 255.255.255.0, gateway: 198.18.1.1}\n";
        csv << Mac(site, n - 1) << "," << name << "," << PlannedIp(n) << ",255.255.255.0,198.18.1.1\r\n";
    }
}

int Matching(const std::string& dir, int site, int cameras)
{
    int ok = 0;
    for (int n = 1; n <= cameras; ++n) {
        auto st = orvtest::ReadState(StatePrefix(dir, site) + "-" + std::to_string(n));
        ok += st["name"] == "Site " + std::to_string(site) + " cam " + std::to_string(n) && st["ip"] == PlannedIp(n);
    }
    return ok;
}

struct Timed {
    int Rc = -1;
    double Wall = 0, Cpu = 0;
};

template <typename Fn>
Timed Time(Fn&& fn)
{
    Timed t;
    const double cpu0 = ChildCpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    t.Rc = fn();
    t.Wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    t.Cpu = ChildCpuSeconds() - cpu0;
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string why = SitesLab::SkipReason();
    if (!why.empty()) {
        std::printf("ansible_sites_bench: skipped: %s\n", why.c_str());
        return 0;
    }
    const int cameras = argc > 1 ? std::max(1, std::min(99, std::atoi(argv[1]))) : 50;
    const std::string dir = "/tmp/orvt" + std::to_string(getpid()) + "-ansible-bench";
    orvtest::RunProgram({"rm", "-rf", dir});
    orvtest::RunProgram({"mkdir", "-p", dir + "/host_vars"});
    int status = 1;
    {
        // Sites 1-3 for the three-site play, 4 for the one-site play, 5 for
        // the CLI alone: each run meets cameras not yet set up.
        SitesLab lab(dir);
        for (int site = 1; site <= 5; ++site) {
            lab.AddSite({"--generate", std::to_string(cameras) + ",mac=" + Mac(site, 0) +
                                           ",model=BENCH,name=Cam,ip=198.18.1.100,id=admin,pwd=secret,"
                                           "wait=2:2000,state=" + StatePrefix(dir, site)});
            WritePlans(dir, site, cameras);
        }
        lab.WriteInventory({"orvanta_password: secret"});
        if (!lab.Ok()) {
            std::fprintf(stderr, "ansible_sites_bench: %s\n", lab.Error().c_str());
        } else {
            std::string out;
            const Timed cli = Time([&] {
                return lab.RunInController({"ssh", "-i", lab.ClientKey(), "-o", "StrictHostKeyChecking=no", "-o",
                                               "UserKnownHostsFile=/dev/null", "root@" + SitesLab::WanAddress(5),
                                               orvtest::NetnsLab::CliPath() + " provision " + dir +
                                                   "/site5.csv --password secret --json >/dev/null"},
                           {}, out);
            });
            const Timed one = Time([&] { return lab.RunPlaybook({"-l", "site4:localhost"}, out); });
            const std::string oneOut = out;
            const Timed three = Time([&] { return lab.RunPlaybook({"-l", "site1:site2:site3:localhost"}, out); });
            if (std::getenv("ANSIBLE_SITES_BENCH_SHOW"))
                std::fprintf(stderr, "%s\n%s\n", oneOut.c_str(), out.c_str());
            int matching[6] = {};
            for (int site = 1; site <= 5; ++site)
                matching[site] = Matching(dir, site, cameras);
            std::printf("cameras per site %d, each asking for a 2 s wait after its settings\n", cameras);
            std::printf("orvanta-cli alone over ssh, 1 site: wall %.1f s  exit %d  state as planned %d/%d\n",
                cli.Wall, cli.Rc, matching[5], cameras);
            std::printf("play, 1 site:  wall %.1f s  exit %d  state as planned %d/%d  controller cpu %.2f s\n",
                one.Wall, one.Rc, matching[4], cameras, one.Cpu);
            std::printf("play, 3 sites: wall %.1f s  exit %d  state as planned %d/%d/%d  controller cpu %.2f s\n",
                three.Wall, three.Rc, matching[1], matching[2], matching[3], three.Cpu);
            // The controller's CPU: what a play costs at all, and what each
            // further site adds to it.
            std::printf("3 sites / 1 site: %.2fx (goal <= 1.3x)  play over the CLI alone, 1 site: +%.1f s  "
                        "controller cpu per host: %.2f s (3 sites), each site beyond the first %.2f s\n",
                three.Wall / one.Wall, one.Wall - cli.Wall, three.Cpu / 3.0, (three.Cpu - one.Cpu) / 2.0);
            const bool allMatch = matching[1] == cameras && matching[2] == cameras && matching[3] == cameras &&
                                  matching[4] == cameras && matching[5] == cameras;
            status = one.Rc == 0 && three.Rc == 0 && cli.Rc == 0 && allMatch ? 0 : 1;
        }
    }
    orvtest::RunProgram({"rm", "-rf", dir});
    return status;
}
