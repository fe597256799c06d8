#include "support/SitesLab.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace orvtest {

namespace {

// access with X_OK checks the execute permission for the process's real user id.
bool Executable(const char* path)
{
    return access(path, X_OK) == 0;
}

std::vector<char*> ArgvOf(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

} // namespace

// The command-line lab's reason comes first; after that, only the first missing tool is named.
std::string SitesLab::SkipReason()
{
    std::string why = NetnsLab::CliSkipReason();
    if (!why.empty())
        return why;
    for (const char* tool : {"/usr/bin/ansible-playbook", "/usr/sbin/sshd", "/usr/bin/ssh", "/usr/bin/ssh-keygen"})
        if (!Executable(tool))
            return std::string(tool) + " is missing (Debian packages ansible-core, openssh-server, openssh-client)";
    return {};
}

SitesLab::SitesLab(std::string dir) : m_Dir(std::move(dir))
{
    // This home folder becomes HOME for everything run through RunInController.
    RunProgram({"mkdir", "-p", m_Dir + "/home"});
    // sshd's privilege separation wants this folder; it is empty and shared
    // with any sshd the machine runs.
    RunProgram({"mkdir", "-p", "/run/sshd"});
    // Keys from an earlier run are removed first, so ssh-keygen writes a fresh pair and does not
    // meet an existing file. -N "" makes keys with no passphrase.
    for (const char* key : {"host_key", "client_key"}) {
        RunProgram({"rm", "-f", m_Dir + "/" + key, m_Dir + "/" + key + ".pub"});
        if (RunProgram({"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-C", "orvanta-test", "-f", m_Dir + "/" + key}) !=
            0)
            Fail(std::string("ssh-keygen ") + key);
    }
    // The client's public key is the only authorized key, so client_key logs in as root on every
    // site.
    RunProgram({"cp", m_Dir + "/client_key.pub", m_Dir + "/authorized_keys"});

    m_Router = std::make_unique<NetnsLab>();
    m_Controller = std::make_unique<NetnsLab>();
    const std::string& router = m_Router->PcNamespace();
    const std::string& ctl = m_Controller->PcNamespace();
    // The router must forward between its links for the controller to reach the WAN address of
    // each site.
    if (RunProgram({"ip", "netns", "exec", router, "sysctl", "-qw", "net.ipv4.ip_forward=1"}) != 0)
        Fail("ip_forward in the router");
    // The && chain stops at the first failing step, which Ip has already recorded. c0 stays in the
    // router and wan0 moves into the controller, whose default route goes through 198.18.100.1.
    Ip({"-n", router, "link", "add", "c0", "type", "veth", "peer", "name", "wan0", "netns", ctl}) &&
        Ip({"-n", router, "addr", "add", "198.18.100.1/24", "dev", "c0"}) &&
        Ip({"-n", router, "link", "set", "c0", "up"}) && Ip({"-n", ctl, "addr", "add", "198.18.100.2/24", "dev", "wan0"}) &&
        Ip({"-n", ctl, "link", "set", "wan0", "up"}) && Ip({"-n", ctl, "route", "add", "default", "via", "198.18.100.1"});
}

SitesLab::~SitesLab()
{
    // Each sshd is stopped and reaped before the namespaces it runs in are removed.
    for (pid_t pid : m_Sshd) {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    // The labs remove their namespaces, and with them every link between.
    m_Sites.clear();
    m_Controller.reset();
    m_Router.reset();
}

bool SitesLab::Ok() const
{
    // Any recorded failure makes the whole lab not Ok, whether it is its own or any lab's.
    if (!m_Error.empty() || !m_Router->Ok() || !m_Controller->Ok())
        return false;
    for (const auto& site : m_Sites)
        if (!site->Ok())
            return false;
    return true;
}

std::string SitesLab::Error() const
{
    // The order is its own error, then the router, the controller, and the sites in order; the
    // first one found is returned.
    if (!m_Error.empty())
        return m_Error;
    if (!m_Router->Ok())
        return m_Router->Error();
    if (!m_Controller->Ok())
        return m_Controller->Error();
    for (const auto& site : m_Sites)
        if (!site->Ok())
            return site->Error();
    return {};
}

// A later failure does not replace the first one recorded.
void SitesLab::Fail(const std::string& what)
{
    if (m_Error.empty())
        m_Error = what;
}

// On failure the whole command line, including the leading "ip", goes into the error.
bool SitesLab::Ip(const std::vector<std::string>& args)
{
    std::vector<std::string> full{"ip"};
    full.insert(full.end(), args.begin(), args.end());
    if (RunProgram(full) == 0)
        return true;
    std::string cmd;
    for (const auto& a : full)
        cmd += a + " ";
    Fail(cmd + "failed");
    return false;
}

std::string SitesLab::WanAddress(int site)
{
    return "198.18." + std::to_string(100 + site) + ".2";
}

int SitesLab::AddSite(const std::vector<std::string>& simulatorArgs)
{
    // Sites are numbered from 1 by position in m_Sites. The lab stays in m_Sites even when a later
    // step fails, so the next site still gets the next number.
    const int site = static_cast<int>(m_Sites.size()) + 1;
    m_Sites.push_back(std::make_unique<NetnsLab>());
    NetnsLab& lab = *m_Sites.back();
    const std::string& host = lab.PcNamespace();
    const std::string& router = m_Router->PcNamespace();
    // Site 2 gives link "s2" and prefix "198.18.102.". Every site's end is named wan0, which is
    // fine because each lives in its own namespace.
    const std::string link = "s" + std::to_string(site), net = "198.18." + std::to_string(100 + site) + ".";
    const bool wan = Ip({"-n", router, "link", "add", link, "type", "veth", "peer", "name", "wan0", "netns", host}) &&
                     Ip({"-n", router, "addr", "add", net + "1/24", "dev", link}) &&
                     Ip({"-n", router, "link", "set", link, "up"}) &&
                     Ip({"-n", host, "addr", "add", WanAddress(site) + "/24", "dev", "wan0"}) &&
                     Ip({"-n", host, "link", "set", "wan0", "up"}) &&
                     Ip({"-n", host, "route", "add", "default", "via", net + "1"});
    const int seg = lab.AddSegment();
    lab.AddPcAdapter(seg, "lan0", {"198.18.1.1/24"});
    lab.StartSimulator(lab.AddCameraHost(seg, "198.18.1.250/24"), simulatorArgs);
    // A return of 0 means the site is not usable; Error tells which step failed.
    if (!wan || !lab.Ok() || !StartSshd(site, host))
        return 0;
    return site;
}

bool SitesLab::StartSshd(int site, const std::string& ns)
{
    // Each site's .conf, .pid and .log files share this name under m_Dir.
    const std::string name = m_Dir + "/sshd-" + std::to_string(site);
    // sshd listens only on the site's WAN address and takes keys only. StrictModes no lets it use
    // key files in a folder whose permissions it would otherwise refuse.
    std::ofstream(name + ".conf") << "ListenAddress " << WanAddress(site) << "\n"
                                  << "HostKey " << m_Dir << "/host_key\n"
                                  << "AuthorizedKeysFile " << m_Dir << "/authorized_keys\n"
                                  << "PermitRootLogin prohibit-password\n"
                                  << "PasswordAuthentication no\n"
                                  << "KbdInteractiveAuthentication no\n"
                                  << "StrictModes no\n"
                                  << "UsePAM no\n"
                                  << "PidFile " << name << ".pid\n"
                                  << "Subsystem sftp /usr/lib/openssh/sftp-server\n";
    // -D keeps sshd in the foreground, and -e sends its log to stderr, which the child points at
    // the .log file.
    std::vector<std::string> args{"ip", "netns", "exec", ns, "/usr/sbin/sshd", "-D", "-e", "-f", name + ".conf"};
    std::vector<char*> argv = ArgvOf(args);
    // argv is built before fork, so the child only opens, dups and execs.
    const pid_t pid = fork();
    if (pid == 0) {
        // O_CLOEXEC closes only this descriptor at exec; the copies on 1 and 2 stay open for sshd.
        const int log = open((name + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
        }
        execvp(argv[0], argv.data());
        // If exec fails, the parent notices only because nothing starts listening.
        _exit(127);
    }
    if (pid < 0) {
        Fail("fork for sshd");
        return false;
    }
    // The pid is recorded before the wait, so the destructor stops this sshd even if it never
    // listens.
    m_Sshd.push_back(pid);
    // Ready once it listens on the site's WAN address.
    for (int i = 0; i < 100; ++i) {
        std::string out;
        RunProgram({"ip", "netns", "exec", ns, "ss", "-Htln", "sport = :22"}, &out);
        if (!out.empty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Fail("sshd of site " + std::to_string(site) + " does not listen; see " + name + ".log");
    return false;
}

int SitesLab::RunInController(
    const std::vector<std::string>& argv, const std::vector<std::string>& env, std::string& out)
{
    // env -i clears the inherited environment. Only PATH, HOME, the locale and the caller's env
    // entries reach the program.
    std::vector<std::string> full{"ip", "netns", "exec", m_Controller->PcNamespace(), "env", "-i",
        "PATH=/usr/bin:/bin:/usr/sbin:/sbin", "HOME=" + m_Dir + "/home", "LC_ALL=C.UTF-8"};
    full.insert(full.end(), env.begin(), env.end());
    // "sh" becomes $0 and argv becomes "$@". 2>&1 merges stderr into out, and exec makes the exit
    // status the program's own.
    full.insert(full.end(), {"sh", "-c", "exec \"$@\" 2>&1", "sh"});
    full.insert(full.end(), argv.begin(), argv.end());
    return RunProgram(full, &out);
}

} // namespace orvtest

namespace orvtest {

// Each extra var is written as its own indented line under vars, so it must already be a "name:
// value" line.
void SitesLab::WriteInventory(const std::vector<std::string>& vars) const
{
    std::ofstream inv(m_Dir + "/inventory.yml");
    inv << "sites:\n  hosts:\n";
    for (std::size_t site = 1; site <= m_Sites.size(); ++site)
        inv << "    site" << site << ":\n      ansible_host: " << WanAddress(static_cast<int>(site)) << "\n";
    inv << "  vars:\n"
        << "    ansible_user: root\n"
        << "    ansible_ssh_private_key_file: " << ClientKey() << "\n"
        << "    ansible_python_interpreter: /usr/bin/python3\n"
        << "    ansible_remote_tmp: " << m_Dir << "/remote-tmp\n"
        << "    orvanta_cli: " << NetnsLab::CliPath() << "\n";
    for (const std::string& v : vars)
        inv << "    " << v << "\n";
}

int SitesLab::RunPlaybook(const std::vector<std::string>& args, std::string& out)
{
    // The caller's args come after the playbook path, where ansible-playbook still reads them as
    // options.
    std::vector<std::string> argv{"ansible-playbook", "-i", m_Dir + "/inventory.yml", "-e",
        "orvanta_report=" + m_Dir + "/cameras.csv",
        std::string(ORVANTA_SOURCE_DIR) + "/ansible_collections/orvanta/cameras/playbooks/provision_sites.yml"};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunAnsible(argv, out);
}

// Host key checking is off because the host key is new on every run. Temp and control-socket
// folders live under m_Dir, so they are removed with it.
int SitesLab::RunAnsible(const std::vector<std::string>& argv, std::string& out)
{
    // Pipelining saves a file transfer per task; a short-lived shared
    // connection per site saves a handshake per task.
    return RunInController(argv,
        {"ANSIBLE_COLLECTIONS_PATH=" + std::string(ORVANTA_SOURCE_DIR), "ANSIBLE_HOST_KEY_CHECKING=False",
            "ANSIBLE_PIPELINING=True", "ANSIBLE_NOCOLOR=1", "ANSIBLE_RETRY_FILES_ENABLED=False",
            "ANSIBLE_LOCAL_TEMP=" + m_Dir + "/local-tmp", "ANSIBLE_SSH_CONTROL_PATH_DIR=" + m_Dir + "/cp",
            "ANSIBLE_SSH_ARGS=-o ControlMaster=auto -o ControlPersist=30s -o UserKnownHostsFile=/dev/null"},
        out);
}

} // namespace orvtest
