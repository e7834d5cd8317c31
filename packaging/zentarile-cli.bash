# bash completion for zentarile-cli: commands, their options, and file names
# where a command takes a file.
_zentarile_cli() {
  local cur prev
  COMPREPLY=()
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD - 1]}

  # The options that take a value: complete that value, not another option.
  case $prev in
    --pdf | --png)
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -f -- "$cur"))
      return
      ;;
    --format)
      COMPREPLY=($(compgen -W 'csv json' -- "$cur"))
      return
      ;;
    --lang)
      COMPREPLY=($(compgen -W 'ru en' -- "$cur"))
      return
      ;;
    --zone | --zone-a | --zone-b)
      COMPREPLY=($(compgen -W "$(awk '!/^#/ { print $3 }' /usr/share/zoneinfo/zone1970.tab 2>/dev/null)" -- "$cur"))
      return
      ;;
    --sign)
      COMPREPLY=($(compgen -W 'year month day hour' -- "$cur"))
      return
      ;;
    --relation)
      local IFS=$'\n'
      COMPREPLY=($(compgen -W $'КОРОЛЬ\nШут-\nШут+\nРыцарь-\nРыцарь+\nАристократ-\nАристократ+\nПрофессор-4\nПрофессор+4\nВождь-5\nВождь+5\nФерзь\nВождь-\nВождь+\nПрофессор-\nПрофессор+\nВектор\nВн.Вектор\nНе определен' -- "$cur"))
      return
      ;;
    --store)
      COMPREPLY=($(compgen -W 'sqlite: postgresql://' -- "$cur"))
      compopt -o nospace 2>/dev/null
      return
      ;;
    --name | --name-a | --name-b | --family | --comment)
      return
      ;;
  esac

  # The command and, under cards, its own command, skipping options and their values.
  local command='' sub='' i word
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    case $word in
      --store | --pdf | --png | --format | --name | --name-a | --name-b | --family | --comment | \
        --sign | --relation | --zone | --zone-a | --zone-b) ((i++)) ;;
      -*) ;;
      *)
        if [[ -z $command ]]; then
          command=$word
        elif [[ $command == cards && -z $sub ]]; then
          sub=$word
        fi
        ;;
    esac
  done

  local words
  case $command in
    '') words='chart batch compare cards zones --help --help-all --version' ;;
    zones) words='--lang --help' ;;
    chart) words='--zone --old-style --json --pdf --png --name --lang --help' ;;
    compare) words='--zone --zone-a --zone-b --old-style-a --old-style-b --json --pdf --png --name-a --name-b --help' ;;
    batch)
      words='--zone --old-style --help'
      if [[ $cur != -* ]]; then
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -- "$cur"))
        return
      fi
      ;;
    cards)
      case $sub in
        '') words='list add export import compare relations check --store --help' ;;
        list) words='--json --store --help' ;;
        check) words='--store --help' ;;
        compare) words='--json --pdf --png --store --help' ;;
        relations) words='--sign --relation --json --store --help' ;;
        add) words='--zone --old-style --name --family --comment --owner --store --help' ;;
        export | import)
          if [[ $sub == export ]]; then
            words='--format --pdf --store --help'
          else
            words='--zone --old-style --store --help'
          fi
          if [[ $cur != -* ]]; then
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return
          fi
          ;;
      esac
      ;;
  esac
  COMPREPLY=($(compgen -W "$words" -- "$cur"))
}
complete -F _zentarile_cli zentarile-cli
