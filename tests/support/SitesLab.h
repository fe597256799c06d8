#pragma once
// Several sites for tests and benchmarks that run Ansible: a controller and a
// router on a routed "WAN", and per site a host whose WAN adapter is on a
// link of its own to the router (so no broadcast crosses between sites) and
// whose LAN adapter is on a camera segment with simulated cameras. Each site
// host runs sshd on its WAN address with a key the lab made; the controller
// reaches it with the lab's client key. Every site's LAN is 198.18.1.0/24,
// as branch offices' networks often are alike: a search that leaked between
// sites would find the other sites' cameras.
//
//   SitesLab lab("/tmp/dir");
//   lab.AddSite({"--camera", "mac=02:00:00:00:21:01,ip=198.18.1.50,state=..."});
//   lab.RunInController({"ansible-playbook", ...}, out);
//
// Needs root, ansible-playbook, sshd, ssh and ssh-keygen; SkipReason() says
// which is missing. Everything is removed when the lab goes.
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "support/NetnsLab.h"

namespace orvtest {

class SitesLab {
public:
    explicit SitesLab(std::string dir);
    ~SitesLab();
    SitesLab(const SitesLab&) = delete;
    SitesLab& operator=(const SitesLab&) = delete;

    static std::string SkipReason();

    bool Ok() const;
    std::string Error() const;

    // A new site (numbered from 1) with one camera host at 198.18.1.250
    // running the simulator with `simulatorArgs`, and sshd on the site's WAN
    // address. Returns the site's number, or 0.
    int AddSite(const std::vector<std::string>& simulatorArgs);
    // 198.18.(100 + site).2
    static std::string WanAddress(int site);

    // Runs a program in the controller's namespace with `env` (NAME=VALUE)
    // added; standard output and standard error into `out`. Its exit status.
    int RunInController(const std::vector<std::string>& argv, const std::vector<std::string>& env, std::string& out);

    // DIR/inventory.yml: the group "sites" with every site added so far
    // (site1, site2, ...), reached as root with the lab's key, orvanta-cli
    // from the build; `vars` are more "name: value" lines for the group.
    void WriteInventory(const std::vector<std::string>& vars) const;
    // The collection's playbook (playbooks/provision_sites.yml) run by
    // ansible-playbook in the controller namespace with that inventory and
    // the report in DIR/cameras.csv; `args` are more arguments.
    int RunPlaybook(const std::vector<std::string>& args, std::string& out);
    // An Ansible program ("ansible", "ansible-doc") with that inventory's
    // settings, in the controller namespace.
    int RunAnsible(const std::vector<std::string>& argv, std::string& out);

    const std::string& Dir() const { return m_Dir; }
    // The controller's SSH key for the sites (an inventory names it).
    std::string ClientKey() const { return m_Dir + "/client_key"; }

private:
    bool Ip(const std::vector<std::string>& args);
    bool StartSshd(int site, const std::string& ns);
    void Fail(const std::string& what);

    std::string m_Dir;
    std::unique_ptr<NetnsLab> m_Router, m_Controller;
    std::vector<std::unique_ptr<NetnsLab>> m_Sites;
    std::vector<pid_t> m_Sshd;
    std::string m_Error;
};

} // namespace orvtest
