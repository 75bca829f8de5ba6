// --db for SQL Server and ODBC: the address forms, and where the password
// comes from (never the command line).
#include <gtest/gtest.h>

#include "cli/commands.h"
#include "cli/sqlserver_target.h"
#include "tests/odbc/odbc_test_util.h"
#include "tests/support/test_support.h"

namespace ff::test {
namespace {

struct PromptScript {
  PromptScript(bool answers, std::string password) {
    cli::SetPasswordPrompt([this, answers, password](const std::string& prompt, std::string& out) {
      prompts.push_back(prompt);
      out = password;
      return answers;
    });
  }
  ~PromptScript() { cli::SetPasswordPrompt({}); }
  std::vector<std::string> prompts;
};

TEST(SqlServerTarget, UrlsBecomeTheFourLoginValuesOrSayWhatIsMissing) {
  ScopedEnv password("FIDFORGE_DB_PASSWORD", "from-env");
  struct Case {
    const char* url;
    const char* server;  // or what the refusal says
    const char* user = nullptr;  // nullptr: refused
    const char* database = "Developer";
  };
  for (const Case& c : std::vector<Case>{
           {"mssql://sa@db01/Developer", "db01", "sa"},
           {"mssql://sa@db01:1433/Developer", "db01,1433", "sa"},
           {"mssql://sa@db01:1433/Developer?Encrypt=NO", "db01,1433;encrypt=no", "sa"},
           {"mssql://sa@db01/PROD/Developer/?encrypt=yes", "db01\\PROD;encrypt=yes", "sa"},
           {"mssql://sa@db01/PROD/Developer", "db01\\PROD", "sa"},
           {"mssql://CORP%5Cjim@10.1.2.3:1500/INST/Dev%20Db/", "10.1.2.3\\INST,1500", "CORP\\jim", "Dev Db"},
           {"mssql://sa@[::1]:1433/Developer", "[::1],1433", "sa"},
           {"mssql://sa@db01/%E9%85%8D%E7%BD%AE", "db01", "sa", "\xC5\xE4\xD6\xC3"},  // 配置, GBK
           {"mssql://db01/Developer", "no user"}, {"mssql://sa@db01", "no database"}, {"mssql://sa@/Developer", "no host"},
           {"mssql://sa@db01:port/Developer", "not a port"}, {"mssql://sa@db01/a/b/c", "no database"},
           {"mssql://sa@db01/%zz", "%-escape"},
           {"mssql://sa@db01/Developer?encrypt=maybe", "unknown option \"encrypt=maybe\""}}) {
    LoginValues login;
    std::string error;
    ASSERT_EQ(c.user != nullptr, cli::ResolveDbTarget(c.url, login, error)) << c.url << ": " << error;
    if (!c.user) {
      EXPECT_NE(error.find(c.server), std::string::npos) << c.url << ": " << error;
      EXPECT_NE(error.find("mssql://USER@HOST"), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ((std::vector<std::string>{c.server, c.user, c.database, "from-env"}),
              (std::vector<std::string>{login.server, login.user, login.database, login.password})) << c.url;
  }
}

TEST(SqlServerTarget, APasswordOnTheCommandLineIsRefusedUnrepeated) {
  ScopedEnv password("FIDFORGE_DB_PASSWORD", "x");
  LoginValues login;
  std::string error;
  EXPECT_FALSE(cli::ResolveDbTarget("mssql://sa:cmdline-secret@db01/Developer", login, error));
  EXPECT_NE(error.find("FIDFORGE_DB_PASSWORD"), std::string::npos) << error;
  EXPECT_EQ(error.find("cmdline-secret"), std::string::npos) << error;
  EXPECT_FALSE(cli::ResolveDbTarget("odbc:Driver={FreeTDS};Server=h;UID=sa;Pwd=cmdline-secret", login, error));
  EXPECT_EQ(error.find("cmdline-secret"), std::string::npos) << error;
  EXPECT_FALSE(cli::ResolveDbTarget("odbc:DSN=prod; password = {cmdline;secret}", login, error));
  EXPECT_EQ(error.find("cmdline"), std::string::npos) << error;
}

TEST(SqlServerTarget, WithoutTheVariableThePasswordIsAsked) {
  ScopedEnv password("FIDFORGE_DB_PASSWORD", std::nullopt);
  LoginValues login;
  std::string error;
  {
    PromptScript prompt(true, "typed");
    ASSERT_TRUE(cli::ResolveDbTarget("mssql://sa@db01/Developer", login, error)) << error;
    EXPECT_EQ(login.password, "typed");
    EXPECT_EQ(prompt.prompts, std::vector<std::string>{"Password for sa@db01: "});
  }
  {
    PromptScript prompt(false, "");  // no terminal
    EXPECT_FALSE(cli::ResolveDbTarget("mssql://sa@db01/Developer", login, error));
    EXPECT_NE(error.find("FIDFORGE_DB_PASSWORD"), std::string::npos) << error;
  }
}

TEST(SqlServerTarget, OdbcStringsPassAsTheServerText) {
  ScopedEnv password("FIDFORGE_DB_PASSWORD", std::nullopt);
  PromptScript prompt(true, "typed");
  LoginValues login;
  std::string error;
  ASSERT_TRUE(cli::ResolveDbTarget("odbc:DSN=prod", login, error)) << error;
  EXPECT_EQ(login.server, "odbc:DSN=prod");
  EXPECT_EQ(login.user, "");
  EXPECT_EQ(login.database, "");
  EXPECT_EQ(login.password, "");  // a data source without a user asks nothing
  EXPECT_TRUE(prompt.prompts.empty());

  ASSERT_TRUE(cli::ResolveDbTarget("odbc:Driver={FreeTDS};Server=h;UID=sa", login, error)) << error;
  EXPECT_EQ(login.password, "typed");
  {
    ScopedEnv env("FIDFORGE_DB_PASSWORD", "from-env");
    ASSERT_TRUE(cli::ResolveDbTarget("odbc:DSN=prod", login, error));
    EXPECT_EQ(login.password, "from-env");
  }
  EXPECT_FALSE(cli::ResolveDbTarget("odbc:", login, error));
}

TEST(SqlServerTarget, SqlitePathsAreUntouched) {
  LoginValues login;
  std::string error;
  ASSERT_TRUE(cli::ResolveDbTarget("/tmp/x/config.sqlite", login, error)) << error;
  EXPECT_EQ(login.server, "sqlite");
  EXPECT_EQ(login.database, "/tmp/x/config.sqlite");
}

}  // namespace
}  // namespace ff::test
